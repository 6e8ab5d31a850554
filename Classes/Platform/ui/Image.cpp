/*
 * Loads PNG files into shared cairo surfaces and draws them, whole or in nine slices. named goes
 * through a cache keyed by the requested name and falls back to loadNamed, which tries file names
 * in the search folder. Copies of an Image share one surface, so changing caps costs no pixels,
 * while rotation paints a new surface. Sizes and caps are in points; scale_ converts them to
 * pixels.
 */
#include "ui/Image.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numbers>

namespace ui {

namespace {

std::string& searchPathSlot() {
  static std::string path;
  return path;
}

std::map<std::string, Image>& cache() {
  static std::map<std::string, Image> images;
  return images;
}

bool endsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

Image loadNamed(const std::string& name) {
  const std::string stem = endsWith(name, ".png") ? name.substr(0, name.size() - 4) : name;
  const std::filesystem::path folder(searchPathSlot());
  const std::pair<std::string, double> candidates[] = {{stem + "@2x.png", 2.0}, {stem + ".png", 1.0}, {name, 1.0}};
  for (const auto& [file, scale] : candidates) {
    const std::filesystem::path path = folder / file;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    Image image = Image::fromFile(path.string(), scale);
    if (!image.isEmpty()) return image;
  }
  return {};
}

}  // namespace

void Image::setSearchPath(const std::string& directory) {
  searchPathSlot() = directory;
  // Cached pictures, and cached misses, belong to the old folder.
  clearCache();
}

std::string Image::searchPath() { return searchPathSlot(); }

Image Image::named(const std::string& name) {
  if (name.empty()) return {};
  auto& images = cache();
  auto found = images.find(name);
  if (found != images.end()) return found->second;
  Image image = loadNamed(name);
  image.name_ = name;
  // A miss is stored too, so a file added later under this name is not seen until clearCache runs.
  images.emplace(name, image);
  return image;
}

Image Image::fromFile(const std::string& path, double scale) {
  cairo_surface_t* raw = cairo_image_surface_create_from_png(path.c_str());
  // On failure cairo returns an error surface rather than null, and that still has to be
  // destroyed.
  if (cairo_surface_status(raw) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(raw);
    return {};
  }
  Image image;
  image.surface_ = std::shared_ptr<cairo_surface_t>(raw, cairo_surface_destroy);
  image.scale_ = scale > 0 ? scale : 1.0;
  image.name_ = std::filesystem::path(path).filename().string();
  return image;
}

void Image::clearCache() { cache().clear(); }

Size Image::size() const {
  if (!surface_) return {0, 0};
  // Pixels divided by the scale give points: 42 pixels at scale 2 are 21 points.
  return {cairo_image_surface_get_width(surface_.get()) / scale_,
          cairo_image_surface_get_height(surface_.get()) / scale_};
}

Image Image::stretchable(double leftCapWidth, double topCapHeight) const {
  const Size whole = size();
  EdgeInsets caps;
  caps.left = leftCapWidth;
  caps.top = topCapHeight;
  // For a width of 21 and a left cap of 10 the right cap is 21 - 10 - 1 = 10, leaving one point to
  // stretch. A cap of 0 leaves the right side at 0 as well, so the whole width stretches; height
  // works likewise.
  caps.right = leftCapWidth > 0 ? std::max(0.0, whole.width - leftCapWidth - 1) : 0;
  caps.bottom = topCapHeight > 0 ? std::max(0.0, whole.height - topCapHeight - 1) : 0;
  return resizable(caps);
}

Image Image::resizable(EdgeInsets caps) const {
  Image copy = *this;
  copy.caps_ = caps;
  return copy;
}

Image Image::imageRotatedByDegrees(double degrees) const {
  if (!surface_) return {};
  const int width = cairo_image_surface_get_width(surface_.get());
  const int height = cairo_image_surface_get_height(surface_.get());
  cairo_surface_t* raw = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(raw);
  // Moves the origin to the centre, turns, then places the source half its size back, so the
  // picture's centre stays put.
  cairo_translate(cr, width / 2.0, height / 2.0);
  cairo_rotate(cr, degrees * std::numbers::pi / 180);
  cairo_set_source_surface(cr, surface_.get(), -width / 2.0, -height / 2.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  Image turned;
  turned.surface_ = std::shared_ptr<cairo_surface_t>(raw, cairo_surface_destroy);
  turned.scale_ = scale_;
  // Name and caps are not carried over to the turned picture.
  return turned;
}

void Image::drawSlice(cairo_t* cr, Rect from, Rect to, double opacity) const {
  // Without caps on an axis the outer slices have no extent; they are dropped before their size is
  // used as a divisor.
  if (from.isEmpty() || to.isEmpty()) return;
  cairo_save(cr);
  cairo_rectangle(cr, to.x(), to.y(), to.width(), to.height());
  // The paint below covers the whole clip region, so this confines it to the slice's target.
  cairo_clip(cr);
  cairo_translate(cr, to.x(), to.y());
  cairo_scale(cr, to.width() / from.width(), to.height() / from.height());
  cairo_set_source_surface(cr, surface_.get(), -from.x(), -from.y());
  // Repeats the border pixels outward, so filtering at the edge of a stretched picture does not
  // blend with transparency.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cr, opacity);
  cairo_restore(cr);
}

void Image::draw(cairo_t* cr, Rect rect, double opacity) const {
  if (!surface_ || rect.isEmpty()) return;
  const double w = cairo_image_surface_get_width(surface_.get());
  const double h = cairo_image_surface_get_height(surface_.get());
  if (caps_ == EdgeInsets{}) {
    drawSlice(cr, {0, 0, w, h}, rect, opacity);
    return;
  }
  // Nine slices: corners keep their size, edges and middle stretch.
  const double s = scale_;
  // Source cuts are in pixels and target cuts in points. A 42 pixel wide picture at scale 2 with
  // side caps of 10 is cut at 0, 20, 22, 42; drawn 100 points wide from 0 it lands at 0, 10, 90,
  // 100.
  const double srcX[] = {0, caps_.left * s, w - caps_.right * s, w};
  const double srcY[] = {0, caps_.top * s, h - caps_.bottom * s, h};
  const double dstX[] = {rect.minX(), rect.minX() + caps_.left, rect.maxX() - caps_.right, rect.maxX()};
  const double dstY[] = {rect.minY(), rect.minY() + caps_.top, rect.maxY() - caps_.bottom, rect.maxY()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect from{srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row]};
      const Rect to{dstX[column], dstY[row], dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row]};
      drawSlice(cr, from, to, opacity);
    }
  }
}

}  // namespace ui
