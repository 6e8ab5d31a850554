#pragma once

#include "PictureEntry.h"

// Pictures of the splash page, the home page (carousel, entry grid, bottom
// picture), the application logo and the two QR pictures.
class HomeImages {
 public:
  static void addTo(ImageList& list);

  // What the two QR pictures encode: the demo deployment's download page (its
  // AppWebsite) and the operator's public account page.
  static constexpr const char* kDownloadAddress = "http://127.0.0.1:18080/app";
  static constexpr const char* kPublicAccountAddress = "http://127.0.0.1:18080/app/account";

 private:
  static void addSplashAndLogo(ImageList& list);
  static void addCarousel(ImageList& list);
  static void addEntryGrid(ImageList& list);
  static void addQrPictures(ImageList& list);
};
