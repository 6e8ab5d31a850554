/*
 * Loads a PNG through Cairo and counts the pixels in a rectangle that are clearly not of a given
 * colour.
 */
#include "PngPixels.h"

#include <cstdint>
#include <cstdlib>

// Cairo gives back an error surface instead of null when the file cannot be read, so the
// destructor can always release it and loaded() reads its status.
PngPixels::PngPixels(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}

PngPixels::~PngPixels() { cairo_surface_destroy(surface_); }

bool PngPixels::loaded() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }

int PngPixels::width() const { return cairo_image_surface_get_width(surface_); }

int PngPixels::height() const { return cairo_image_surface_get_height(surface_); }

int PngPixels::countDifferent(int x, int y, int w, int h, unsigned char red, unsigned char green,
                              unsigned char blue) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  int count = 0;
  // The rectangle is clipped at the right and bottom edges only, so x and y must not be negative.
  for (int row = y; row < y + h && row < height(); ++row) {
    for (int column = x; column < x + w && column < width(); ++column) {
      std::uint32_t pixel;
      const unsigned char* at = data + row * stride + column * 4;
      // Cairo stores a pixel as a native 32-bit word with blue lowest. Joining the bytes this way
      // gives that word on little-endian machines.
      pixel = static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
              static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
      const int r = (pixel >> 16) & 0xFF;
      const int g = (pixel >> 8) & 0xFF;
      const int b = pixel & 0xFF;
      // The three differences are added up: (20, 20, 20) against black gives 60 and still matches,
      // while (21, 20, 20) counts.
      if (std::abs(r - red) + std::abs(g - green) + std::abs(b - blue) > 60) ++count;
    }
  }
  return count;
}
