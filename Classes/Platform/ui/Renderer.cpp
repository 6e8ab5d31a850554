#include "ui/Renderer.h"

#include "ui/Painter.h"
#include "ui/Window.h"

#include <cairo.h>

#include <cmath>

namespace ui {

namespace {

// The part of the user space that the target shows and the clip lets
// through, as a box; it follows every translation, scale and rotation in use.
Rect visibleArea(cairo_t* cr) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  return {x1, y1, x2 - x1, y2 - y1};
}

// Edges count, so that a view of no width or height standing in sight
// still draws whatever its own drawing puts there.
bool touches(const Rect& frame, const Rect& area) {
  return frame.minX() <= area.maxX() && area.minX() <= frame.maxX() && frame.minY() <= area.maxY() &&
         area.minY() <= frame.maxY();
}

}  // namespace

void Renderer::renderView(cairo_t* cr, View& view) {
  if (view.isHidden() || view.alpha() <= 0) return;
  const Rect frame = view.frame();
  // A view draws within its frame, so one outside the visible area draws
  // nothing of its own; its subviews may still stand out of its frame
  // into sight unless it clips them.
  const bool inSight = touches(frame, visibleArea(cr));
  if (!inSight && (view.clipsToBounds() || view.subviews().empty())) return;
  const Rect area{0, 0, frame.width(), frame.height()};
  cairo_save(cr);
  cairo_translate(cr, frame.x(), frame.y());
  const bool translucent = view.alpha() < 1;
  if (translucent) cairo_push_group(cr);
  if (view.clipsToBounds()) {
    Painter::addRoundedRect(cr, area, view.cornerRadius());
    cairo_clip(cr);
  }
  if (inSight) Painter::fill(cr, area, view.backgroundColor(), view.cornerRadius());

  cairo_save(cr);
  const Rect bounds = view.bounds();
  cairo_translate(cr, -bounds.x(), -bounds.y());
  if (inSight) view.draw(cr);
  auto children = view.subviews();
  for (auto& child : children) renderView(cr, *child);
  cairo_restore(cr);

  if (inSight) Painter::stroke(cr, area, view.borderColor(), view.borderWidth(), view.cornerRadius());
  if (translucent) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, view.alpha());
  }
  cairo_restore(cr);
}

void Renderer::render(cairo_t* cr, Window& window) {
  window.layoutTree();
  renderAsLaidOut(cr, window);
}

void Renderer::renderAsLaidOut(cairo_t* cr, Window& window) {
  Painter::fill(cr, {{0, 0}, window.frame().size}, Color::whiteColor());
  renderView(cr, window);
  auto overlays = window.overlays();
  for (auto& overlay : overlays) renderView(cr, *overlay);
}

bool Renderer::writePng(Window& window, const std::string& path, double scale) {
  return writePng(window.frame().size, scale, path, [&window](cairo_t* cr) { render(cr, window); });
}

bool Renderer::writePngAsLaidOut(Window& window, const std::string& path, double scale) {
  return writePng(window.frame().size, scale, path, [&window](cairo_t* cr) { renderAsLaidOut(cr, window); });
}

bool Renderer::writePng(Size size, double scale, const std::string& path, const std::function<void(cairo_t*)>& draw) {
  const int width = static_cast<int>(std::lround(size.width * scale));
  const int height = static_cast<int>(std::lround(size.height * scale));
  if (width <= 0 || height <= 0) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  draw(cr);
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace ui
