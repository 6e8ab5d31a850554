/*
 * Draws one view into an ARGB32 image, rounding its scaled size up to whole pixels, and unpacks
 * single pixels.
 */
#include "ViewImage.h"

#include <cmath>
#include <cstdint>
#include <cstring>

ViewImage::ViewImage(const ui::View& view, double scale)
    : scale_(scale),
      width_(static_cast<int>(std::ceil(scale * view.bounds().width()))),
      height_(static_cast<int>(std::ceil(scale * view.bounds().height()))),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {
  cairo_t* cr = cairo_create(surface_);
  cairo_scale(cr, scale, scale);
  view.draw(cr);
  cairo_destroy(cr);
  // Pending drawing must reach the memory that at() reads directly.
  cairo_surface_flush(surface_);
}

ViewImage::~ViewImage() { cairo_surface_destroy(surface_); }

ViewImage::Pixel ViewImage::at(int x, int y) const {
  const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  std::uint32_t argb = 0;
  // Cairo stores a pixel as a native-endian 32-bit word, so shifts work on any byte order:
  // 0x80402010 gives 128, 64, 32, 16.
  std::memcpy(&argb, row + 4 * x, sizeof argb);
  return {static_cast<int>(argb >> 24), static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff),
          static_cast<int>(argb & 0xff)};
}
