#pragma once

#include "ui/EdgeInsets.h"
#include "ui/Rect.h"

#include <memory>
#include <string>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {

// A picture: PNG pixels with a scale (2 for an "@2x" file) and optional
// stretchable caps. Named images are looked up in one images folder; a name
// that finds no file gives the empty image (size 0), never an error.
class Image {
 public:
  Image() = default;

  static void setSearchPath(const std::string& directory);
  static std::string searchPath();
  // "name" or "name.png"; "name@2x.png" is preferred when it exists.
  static Image named(const std::string& name);
  static Image fromFile(const std::string& path, double scale = 1.0);
  static void clearCache();

  bool isEmpty() const { return !surface_; }
  Size size() const;
  double scale() const { return scale_; }
  const std::string& name() const { return name_; }
  EdgeInsets capInsets() const { return caps_; }
  // The same picture whose middle stretches: the left and top caps as given,
  // the right and bottom ones what remains beside a one-point middle.
  Image stretchable(double leftCapWidth, double topCapHeight) const;
  Image resizable(EdgeInsets caps) const;
  // A new picture of the same pixel size and scale (so the same size in
  // points), showing this one turned about its centre by the angle
  // (clockwise on screen for a positive one); corners turned outside it are
  // cut off.
  Image imageRotatedByDegrees(double degrees) const;
  cairo_surface_t* surface() const { return surface_.get(); }

  // Paints the picture over the rectangle, stretching it (by its caps when
  // it has them).
  void draw(cairo_t* cr, Rect rect, double opacity = 1.0) const;

  bool operator==(const Image& other) const { return surface_ == other.surface_ && caps_ == other.caps_; }

 private:
  void drawSlice(cairo_t* cr, Rect from, Rect to, double opacity) const;

  std::shared_ptr<cairo_surface_t> surface_;
  double scale_ = 1.0;
  EdgeInsets caps_;
  std::string name_;
};

}  // namespace ui
