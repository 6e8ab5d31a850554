#pragma once

#include "PictureEntry.h"

// Pictures of the information and service pages: news, tips, ads,
// feedback, settings, lost and found and the charter-bus form.
class ServiceImages {
 public:
  static void addTo(ImageList& list);

 private:
  static void addNewsAndTips(ImageList& list);
  static void addFormsAndSettings(ImageList& list);
  static void addPlaceholders(ImageList& list);
};
