#pragma once

#include "Colour.h"

#include <cairo.h>

#include <string>

// Draws short texts (captions, badges, CJK titles) with pango in the CJK
// font family, centred in a box.
class TextPainter {
 public:
  static constexpr const char* kFontFamily = "Noto Sans CJK SC";

  static void centred(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size,
                      Colour colour, bool bold = true);
  // The same, but starting at the box's left edge (still centred vertically).
  static void leftAligned(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size,
                          Colour colour, bool bold = true);

 private:
  static void show(cairo_t* cr, const std::string& text, double x, double y, double w, double h, double size,
                   Colour colour, bool bold, bool centreHorizontally);
};
