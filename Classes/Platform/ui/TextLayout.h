#pragma once

#include "ui/Rect.h"
#include "ui/TextStyle.h"

#include <string>

typedef struct _cairo cairo_t;

namespace ui {

// Measures and paints text with pango. Sizes are in points and do not
// depend on the scale the text is finally drawn at.
class TextLayout {
 public:
  // The size the text takes when laid out within the given box (a width or
  // height of 0 means no limit), rounded up to whole points. A text taller
  // than the box is cut at the box's height.
  static Size measure(const std::string& text, const TextStyle& style, Size box);
  // Paints the text in the rectangle, centred vertically as a label does.
  static void draw(cairo_t* cr, const std::string& text, const TextStyle& style, Rect rect);
  // Paints the text from the rectangle's top edge.
  static void drawFromTop(cairo_t* cr, const std::string& text, const TextStyle& style, Rect rect);
  // The largest font size from the style's size down to the minimum with
  // which the text fits the width on one line.
  static double fittingFontSize(const std::string& text, const TextStyle& style, double width, double minimumSize);
};

}  // namespace ui
