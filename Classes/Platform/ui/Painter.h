#pragma once

#include "ui/Color.h"
#include "ui/Rect.h"

typedef struct _cairo cairo_t;

namespace ui {

// Small drawing steps that several views share.
class Painter {
 public:
  static void addRoundedRect(cairo_t* cr, Rect rect, double radius);
  static void fill(cairo_t* cr, Rect rect, Color color, double radius = 0);
  static void stroke(cairo_t* cr, Rect rect, Color color, double width, double radius = 0);
  static void setColor(cairo_t* cr, Color color);
};

}  // namespace ui
