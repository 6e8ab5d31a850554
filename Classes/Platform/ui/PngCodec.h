#pragma once

#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

// PNG bytes in memory, for pictures that go out as data or come in over the
// network rather than from a named file.
class PngCodec {
 public:
  // The surface's pixels as PNG bytes; empty when it cannot be written.
  static std::string encode(cairo_surface_t* surface);
  // Whether the bytes start with the PNG signature (an error page does not).
  static bool looksLikePng(const std::string& bytes);
  // Width and height in pixels of PNG bytes, read from their header; 0, 0
  // when the bytes are not a PNG.
  static std::pair<int, int> pixelSize(const std::string& bytes);
};

}  // namespace ui
