#pragma once

#include <cairo.h>

#include <string>

// A PNG read back for looking at its pixels.
class PngPixels {
 public:
  struct Rgb {
    int red, green, blue;
  };

  explicit PngPixels(const std::string& path);
  ~PngPixels();
  PngPixels(const PngPixels&) = delete;
  PngPixels& operator=(const PngPixels&) = delete;

  bool loaded() const;
  int width() const;
  int height() const;
  // The colour of one pixel, which must lie inside the image.
  Rgb at(int x, int y) const;
  // Pixels inside the rectangle (in pixels) that differ clearly from the colour.
  int countDifferent(int x, int y, int width, int height, unsigned char red, unsigned char green,
                     unsigned char blue) const;

 private:
  cairo_surface_t* surface_;
};
