#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// Paints a picture into a box of the given size in points, origin top left.
using Paint = std::function<void(cairo_t* cr, double width, double height)>;

// One picture of the application: the file stem the pages ask for (a
// sub-folder may lead it), its size in points and where it shows.
struct PictureEntry {
  std::string stem;
  double width = 0;
  double height = 0;
  std::string usage;
  Paint paint;
};

using ImageList = std::vector<PictureEntry>;

inline void addImage(ImageList& list, std::string stem, double width, double height, std::string usage, Paint paint) {
  list.push_back({std::move(stem), width, height, std::move(usage), std::move(paint)});
}
