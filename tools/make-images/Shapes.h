#pragma once

#include "Colour.h"

#include <cairo.h>

// Path and fill helpers shared by the pictograms and the backgrounds.
class Shapes {
 public:
  static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
  static void fillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Colour colour);
  // A rounded rectangle with a hairline border drawn inside its edge.
  static void borderedRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Colour fill,
                                  Colour border, double borderWidth);
  static void circle(cairo_t* cr, double cx, double cy, double radius);
  static void fillCircle(cairo_t* cr, double cx, double cy, double radius, Colour colour);
  static void line(cairo_t* cr, double x0, double y0, double x1, double y1);
  static void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom);
};
