#pragma once

#include <cairo.h>

#include <string>

// Small PNG files that image tests look up.
class PngFiles {
 public:
  // Writes a PNG of the size filled with one opaque colour.
  static void writeSolid(const std::string& path, int width, int height, double red, double green, double blue);
};
