#pragma once

#include <cairo.h>

#include "ui/View.h"

// One view's own drawing (without its window) at a given scale, in a transparent image
// whose pixels a render test reads.
class ViewImage {
 public:
  // One pixel of the image, its colour premultiplied by its alpha as cairo keeps it.
  struct Pixel {
    int alpha, red, green, blue;
    bool operator==(const Pixel&) const = default;
  };

  explicit ViewImage(const ui::View& view, double scale = 2);
  ~ViewImage();
  ViewImage(const ViewImage&) = delete;
  ViewImage& operator=(const ViewImage&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  double scale() const { return scale_; }
  // The pixel at (x, y), which must lie inside the image.
  Pixel at(int x, int y) const;

 private:
  double scale_;
  int width_;
  int height_;
  cairo_surface_t* surface_;
};
