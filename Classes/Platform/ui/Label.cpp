/*
 * Draws and measures text through TextLayout. Drawing uses the style worked out at that moment
 * from highlight and shrinking; measuring uses the style as set.
 */
#include "ui/Label.h"

#include "ui/TextLayout.h"

namespace ui {

namespace {

// Labels that shrink without a minimum stop at half their size.
constexpr double kDefaultShrinkFactor = 0.5;

}  // namespace

TextStyle Label::effectiveStyle() const {
  TextStyle style = style_;
  if (highlighted_ && !highlightedColor_.isClear()) style.color = highlightedColor_;
  if (adjustsFontSize_ && style.numberOfLines == 1 && frame().width() > 0) {
    // With a 20-point font and no minimum set, the limit handed on is 10 points.
    const double minimum = minimumFontSize_ > 0 ? minimumFontSize_ : style.font.size * kDefaultShrinkFactor;
    style.font.size = TextLayout::fittingFontSize(text_, style, frame().width(), minimum);
  }
  return style;
}

Size Label::sizeThatFits(Size size) const {
  TextStyle style = style_;
  // A single line is measured with width 0, whatever width was offered.
  const double width = style.numberOfLines == 1 ? 0 : size.width;
  return TextLayout::measure(text_, style, {width, 0});
}

void Label::draw(cairo_t* cr) const { TextLayout::draw(cr, text_, effectiveStyle(), bounds()); }

}  // namespace ui
