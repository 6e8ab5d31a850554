/*
 * Loads a PNG into a cairo surface and reads its pixels straight from memory. Check loaded()
 * before reading pixels, since a failed load shows only there.
 */
#include "PngPixels.h"

#include <cstdint>
#include <cstdlib>

PngPixels::PngPixels(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {
  // Nothing draws on it later, so one flush makes every pixel readable.
  cairo_surface_flush(surface_);
}

PngPixels::~PngPixels() { cairo_surface_destroy(surface_); }

// Cairo returns a surface in an error state rather than null, so the status tells a failed load,
// and destroying it is still allowed.
bool PngPixels::loaded() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }

int PngPixels::width() const { return cairo_image_surface_get_width(surface_); }

int PngPixels::height() const { return cairo_image_surface_get_height(surface_); }

PngPixels::Rgb PngPixels::at(int x, int y) const {
  // Cairo keeps each pixel as one native-endian 32-bit ARGB word.
  const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  // The stride counts bytes, so the cast to words comes after the row is found. 0xFF102030 gives
  // red 16, green 32, blue 48; alpha is dropped.
  const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
  return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff), static_cast<int>(argb & 0xff)};
}

int PngPixels::countDifferent(int x, int y, int w, int h, unsigned char red, unsigned char green,
                              unsigned char blue) const {
  int count = 0;
  // The rectangle is clipped at the right and bottom only, so x and y must not be negative.
  for (int row = y; row < y + h && row < height(); ++row) {
    for (int column = x; column < x + w && column < width(); ++column) {
      // The three channel differences are summed: 20 off in each makes 60 and still counts as the
      // same colour, 61 does not.
      const Rgb pixel = at(column, row);
      if (std::abs(pixel.red - red) + std::abs(pixel.green - green) + std::abs(pixel.blue - blue) > 60) ++count;
    }
  }
  return count;
}
