/*
 * Fits a wrapped message into a block of whole lines and draws it. The height of one line decides
 * how many lines textArea holds, linesAboveArea counts those that do not fit, and draw moves the
 * text up by that many lines behind a clip.
 */
#include "FeedbackMessageView.h"

#include "FeedbackMessageRules.h"
#include "ui/TextLayout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

ui::TextStyle wrappedStyle(ui::Font font, ui::Color color) {
  return ui::TextStyle{std::move(font), color, ui::TextAlignment::Left, ui::LineBreakMode::WordWrap, 0};
}

// The measures take this font, not font(), so it has to stay the same as the one the constructor
// sets.
ui::TextStyle fieldStyle() {
  return wrappedStyle(ui::Font::system(FeedbackMessageView::kFontSize), ui::Color::blackColor());
}

}  // namespace

FeedbackMessageView::FeedbackMessageView(ui::Rect frame) : ui::TextField(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  setBorder(ui::Color::whiteColor(), kBorderWidth);
  setCornerRadius(kCornerRadius);
  setFont(ui::Font::system(kFontSize));
  setReturnKeyType(ReturnKey::Done);
}

bool FeedbackMessageView::acceptsChange(ui::TextRange range, const std::string& replacement) {
  // Tested before the length rule, which would accept a line break as ordinary text while there is
  // room.
  if (FeedbackMessageRules::isLineBreak(replacement)) {
    resignFirstResponder();
    return false;
  }
  return FeedbackMessageRules::allowsChange(text(), range, replacement);
}

double FeedbackMessageView::textHeight(const std::string& text, double width) {
  return ui::TextLayout::measure(text, fieldStyle(), {width, 0}).height;
}

// Measured over many lines, since a measure is rounded up to whole points.
double FeedbackMessageView::lineHeight() {
  static const double height = [] {
    constexpr int kLines = 10;
    std::string lines = "国";
    for (int line = 1; line < kLines; ++line) lines += "\n国";
    return textHeight(lines, 0) / kLines;
  }();
  return height;
}

ui::Rect FeedbackMessageView::textArea() const {
  const ui::Rect all = bounds();
  const double line = lineHeight();
  // If a line is 17 points high, a 40-point field gives (40 - 4) / 17 = 2.1, cut to 2 lines; these
  // take 34 points and leave 3 above and below. A field too low for one line still gets one.
  const int lines = std::max(1, static_cast<int>((all.height() - 2 * kLeastLineInset) / line));
  const double height = lines * line;
  return {kTextInset, (all.height() - height) / 2, all.width() - 2 * kTextInset, height};
}

int FeedbackMessageView::linesAboveArea() const {
  if (text().empty()) return 0;
  const ui::Rect area = textArea();
  // Measured heights are rounded up, so the quotient is only near a whole number and is rounded to
  // the nearest. A text of 5 lines in an area of 2 leaves 3 above.
  const int lines = static_cast<int>(std::lround(textHeight(text(), area.width()) / lineHeight()));
  return std::max(0, lines - static_cast<int>(std::lround(area.height() / lineHeight())));
}

void FeedbackMessageView::draw(cairo_t* cr) const {
  const ui::Rect area = textArea();
  const double above = linesAboveArea() * lineHeight();
  cairo_save(cr);
  cairo_rectangle(cr, area.x(), area.y(), area.width(), area.height());
  cairo_clip(cr);
  // The top moves up and the height grows by the same amount, so the bottom edge stays on the
  // area's bottom and the last lines show.
  ui::TextLayout::drawFromTop(cr, text(), wrappedStyle(font(), textColor()),
                              {area.x(), area.y() - above, area.width(), area.height() + above});
  cairo_restore(cr);
}
