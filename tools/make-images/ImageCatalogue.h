#pragma once

#include "PictureEntry.h"

// Every picture the application ships, gathered from the page groups.
class ImageCatalogue {
 public:
  static ImageList all();
};
