/*
 * Turns picture entries into files: write renders one picture twice, at 1x and 2x, and writeIndex
 * lists the given pictures in INDEX.txt. Sizes are in points until pixels converts them, for both
 * the surfaces and the index, so the two agree. A failed write is reported on the error stream and
 * returned as false.
 */
#include "ImageWriter.h"

#include <cairo.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int pixels(double points, int scale) { return static_cast<int>(std::lround(points * scale)); }

std::string sizeText(double w, double h, int scale) {
  return std::to_string(pixels(w, scale)) + "x" + std::to_string(pixels(h, scale));
}

bool endsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

std::string ImageWriter::fileStem(const std::string& name) {
  for (const char* extension : {".png", ".jpg"}) {
    // Both extensions are four characters long, hence the 4: back.png gives back, and iconhome
    // stays as it is.
    if (endsWith(name, extension)) return name.substr(0, name.size() - 4);
  }
  return name;
}

bool ImageWriter::render(const PictureEntry& picture, int scale, const std::filesystem::path& path) const {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(picture.width, scale), pixels(picture.height, scale));
  cairo_t* cr = cairo_create(surface);
  // Lets paint work in points: at scale 2 a 30 by 21 picture fills a 60 by 42 pixel surface.
  cairo_scale(cr, scale, scale);
  picture.paint(cr, picture.width, picture.height);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  // cairo carries a failed surface creation along in the surface's status, so it is caught here
  // too.
  if (status != CAIRO_STATUS_SUCCESS) {
    std::cerr << "make-images: cannot write " << path << ": " << cairo_status_to_string(status) << "\n";
    return false;
  }
  return true;
}

bool ImageWriter::write(const PictureEntry& picture) const {
  const std::filesystem::path stem = folder_ / fileStem(picture.stem);
  std::error_code error;
  // The error code keeps this from throwing; if the folder cannot be made, the write in render
  // fails and reports it.
  std::filesystem::create_directories(stem.parent_path(), error);
  // The 2x file is skipped when the 1x one fails.
  return render(picture, 1, stem.string() + ".png") && render(picture, 2, stem.string() + "@2x.png");
}

bool ImageWriter::writeIndex(const ImageList& images) const {
  std::ostringstream out;
  out << "# Pictures of the application, made by tools/make-images (scripts/make-images.sh).\n"
      << "# Each name exists as <file>.png (1x) and <file>@2x.png (2x); the pages ask for the name as listed.\n"
      << "# name | size in points | files and pixel sizes | where it is used\n";
  for (const PictureEntry& picture : images) {
    const std::string file = fileStem(picture.stem);
    out << picture.stem << " | " << picture.width << "x" << picture.height << " pt | " << file << ".png "
        << sizeText(picture.width, picture.height, 1) << ", " << file << "@2x.png " << sizeText(picture.width, picture.height, 2)
        << " | " << picture.usage << "\n";
  }
  std::ofstream file(folder_ / "INDEX.txt", std::ios::binary);
  file << out.str();
  if (!file) {
    std::cerr << "make-images: cannot write " << (folder_ / "INDEX.txt") << "\n";
    return false;
  }
  return true;
}
