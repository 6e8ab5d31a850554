/*
 * Builds cairo paths for simple shapes and, in the filling variants, paints them at once. The path
 * helpers add to the current path and leave painting to the caller, while the filling ones consume
 * that path and leave their colour as the context's source. Callers that need the earlier source
 * must save and restore around them.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

void Shapes::roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Caps the radius so that opposite corners cannot overlap: a 100 by 20 box with radius 15 gets
  // 10, which makes its short ends half circles.
  const double r = std::min({radius, w / 2, h / 2});
  // Stops cairo_arc from joining the first corner to an earlier current point. The straight sides
  // come from that same joining between the four arcs.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Shapes::fillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Colour colour) {
  roundedRect(cr, x, y, w, h, radius);
  colour.use(cr);
  cairo_fill(cr);
}

void Shapes::borderedRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Colour fill,
                                 Colour border, double borderWidth) {
  // A stroke is centred on its path, so half the width is taken off all round. A border of 2 on a
  // 100 by 50 box uses a 98 by 48 path at offset 1.
  const double inset = borderWidth / 2;
  roundedRect(cr, x + inset, y + inset, w - borderWidth, h - borderWidth, radius);
  fill.use(cr);
  // Keeps the path for the stroke that follows.
  cairo_fill_preserve(cr);
  border.use(cr);
  cairo_set_line_width(cr, borderWidth);
  cairo_stroke(cr);
}

void Shapes::circle(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void Shapes::fillCircle(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
  circle(cr, cx, cy, radius);
  colour.use(cr);
  cairo_fill(cr);
}

void Shapes::line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

void Shapes::verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  // The context may still hold its own reference to the pattern; this releases ours.
  cairo_pattern_destroy(gradient);
}
