#pragma once

#include "ImageSpec.h"

// Every picture the application ships, gathered from the page groups.
class ImageCatalogue {
 public:
  static ImageList all();
};
