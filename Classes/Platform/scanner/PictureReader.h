#pragma once

#include "scanner/LuminancePicture.h"

#include <optional>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace scanner {

// Turns picture bytes into the brightness the decoder reads: PNG through
// cairo, JPEG through libjpeg. A picture is taken as if on white paper, so
// a see-through background reads as white. Bytes of another kind, damaged
// pictures and pictures over kMaxSide pixels a side give nothing, without
// reading more than their header.
class PictureReader {
 public:
  static constexpr int kMaxSide = 10000;

  static std::optional<LuminancePicture> read(const std::string& bytes);
  static std::optional<LuminancePicture> fromSurface(cairo_surface_t* surface);

 private:
  static std::optional<LuminancePicture> readPng(const std::string& bytes);
  static std::optional<LuminancePicture> readJpeg(const std::string& bytes);
};

}  // namespace scanner
