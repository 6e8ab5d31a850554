#pragma once

#include "PictureEntry.h"

// Pictures of the splash page, the home page (carousel, entry grid, bottom
// picture), the application logo and the two QR pictures.
class HomeImages {
 public:
  static void addTo(ImageList& list);

 private:
  static void addSplashAndLogo(ImageList& list);
  static void addCarousel(ImageList& list);
  static void addEntryGrid(ImageList& list);
  static void addQrPictures(ImageList& list);
};
