#include "ui/Renderer.h"

#include "ui/Painter.h"
#include "ui/Window.h"

#include <cairo.h>

#include <cmath>

namespace ui {

void Renderer::renderView(cairo_t* cr, View& view) {
  if (view.isHidden() || view.alpha() <= 0) return;
  const Rect frame = view.frame();
  const Rect area{0, 0, frame.width(), frame.height()};
  cairo_save(cr);
  cairo_translate(cr, frame.x(), frame.y());
  const bool translucent = view.alpha() < 1;
  if (translucent) cairo_push_group(cr);
  if (view.clipsToBounds()) {
    Painter::addRoundedRect(cr, area, view.cornerRadius());
    cairo_clip(cr);
  }
  Painter::fill(cr, area, view.backgroundColor(), view.cornerRadius());

  cairo_save(cr);
  const Rect bounds = view.bounds();
  cairo_translate(cr, -bounds.x(), -bounds.y());
  view.draw(cr);
  auto children = view.subviews();
  for (auto& child : children) renderView(cr, *child);
  cairo_restore(cr);

  Painter::stroke(cr, area, view.borderColor(), view.borderWidth(), view.cornerRadius());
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
  const Size size = window.frame().size;
  const int width = static_cast<int>(std::lround(size.width * scale));
  const int height = static_cast<int>(std::lround(size.height * scale));
  if (width <= 0 || height <= 0) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  render(cr, window);
  cairo_destroy(cr);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace ui
