/*
 * Builds rectangle paths, plain or rounded, on a cairo context and fills or strokes them. The
 * drawing calls save and restore the context, so colour and line width don't leak into later
 * drawing.
 */
#include "ui/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace ui {

void Painter::addRoundedRect(cairo_t* cr, Rect rect, double radius) {
  // At most half the shorter side: a 40 by 20 rect asked for radius 15 gets 10, with fully round
  // ends.
  const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
  if (r <= 0) {
    cairo_rectangle(cr, rect.x(), rect.y(), rect.width(), rect.height());
    return;
  }
  // Without this, cairo would draw a line from the current point to the first arc. The arcs' own
  // joining lines make the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, rect.maxX() - r, rect.minY() + r, r, -M_PI / 2, 0);
  cairo_arc(cr, rect.maxX() - r, rect.maxY() - r, r, 0, M_PI / 2);
  cairo_arc(cr, rect.minX() + r, rect.maxY() - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, rect.minX() + r, rect.minY() + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Painter::setColor(cairo_t* cr, Color color) {
  cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
}

void Painter::fill(cairo_t* cr, Rect rect, Color color, double radius) {
  if (color.isClear() || rect.isEmpty()) return;
  cairo_save(cr);
  addRoundedRect(cr, rect, radius);
  setColor(cr, color);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Painter::stroke(cairo_t* cr, Rect rect, Color color, double width, double radius) {
  if (color.isClear() || width <= 0 || rect.isEmpty()) return;
  cairo_save(cr);
  // Cairo centres a line on its path, so half the width is taken off each side to keep the stroke
  // inside the rect.
  addRoundedRect(cr, rect.insetBy(width / 2, width / 2), radius);
  setColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace ui
