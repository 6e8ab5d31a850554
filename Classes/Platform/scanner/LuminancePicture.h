#pragma once

#include <cstdint>
#include <vector>

namespace scanner {

// A picture as a camera frame for the decoder: one brightness byte a pixel,
// row after row.
struct LuminancePicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace scanner
