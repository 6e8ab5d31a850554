#pragma once

#include <functional>
#include <string>

#include "ui/Size.h"

typedef struct _cairo cairo_t;

namespace ui {

class View;
class Window;

// Draws a window's view tree with cairo: backgrounds, corner radii,
// borders, alpha, clipping, each view's own content, then the alerts and
// sheets above everything. Views are drawn with the end values of their
// animations. Views outside the visible area (the target's extent as the
// clip and the transform in use leave it) are skipped, so a frame costs
// what it shows; a view's own drawing is taken to stay within its frame.
class Renderer {
 public:
  static constexpr double kDefaultScale = 2.0;

  // Draws into a context whose user space is in points.
  static void render(cairo_t* cr, Window& window);
  // The same without laying the tree out first: draws it as it was last
  // laid out, for a frame drawn while the loop's work is under way.
  static void renderAsLaidOut(cairo_t* cr, Window& window);
  static void renderView(cairo_t* cr, View& view);
  // A PNG of the window at the scale (640 x 1136 pixels at 2x); tells
  // whether the file was written.
  static bool writePng(Window& window, const std::string& path, double scale = kDefaultScale);
  // The same as the window was last laid out.
  static bool writePngAsLaidOut(Window& window, const std::string& path, double scale = kDefaultScale);
  // A PNG of a picture of the size (in points) at the scale, drawn by `draw`
  // into a context whose user space is in points.
  static bool writePng(Size size, double scale, const std::string& path, const std::function<void(cairo_t*)>& draw);
};

}  // namespace ui
