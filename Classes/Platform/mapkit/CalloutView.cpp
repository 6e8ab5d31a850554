/*
 * Draws a bubble with a title, an optional subtitle and a pointer at the bottom middle. The
 * constructor measures the texts and fixes the size, pointAt() moves the frame so that the
 * pointer's tip meets a point, and draw() lays everything out again from the bounds. Sizing and
 * drawing share the same font sizes and padding, which have to stay in step or the text no longer
 * fits its box.
 */
#include "mapkit/CalloutView.h"

#include "ui/Painter.h"
#include "ui/TextLayout.h"

#include <cairo.h>

#include <algorithm>

namespace mapkit {
namespace {

// Also half the width of the pointer's base, so the pointer is 16 points wide and 8 high.
constexpr double kPointerHeight = 8;
constexpr double kPadding = 8;
constexpr double kTitleSize = 14;
constexpr double kSubtitleSize = 11;
constexpr double kMaxWidth = 240;

ui::TextStyle styleOf(double size, ui::Color color) {
  ui::TextStyle style;
  style.font = ui::Font::system(size);
  style.color = color;
  return style;
}

}  // namespace

CalloutView::CalloutView(std::string title, std::string subtitle)
    : title_(std::move(title)), subtitle_(std::move(subtitle)) {
  const ui::Size box{kMaxWidth - 2 * kPadding, 40};
  const ui::Size titleSize = ui::TextLayout::measure(title_, styleOf(kTitleSize, {}), box);
  const ui::Size subtitleSize =
      subtitle_.empty() ? ui::Size{} : ui::TextLayout::measure(subtitle_, styleOf(kSubtitleSize, {}), box);
  // Texts 100 and 130 wide give 130 + 16 = 146; a lone title 20 wide gives 36, raised to 60.
  const double width = std::clamp(std::max(titleSize.width, subtitleSize.width) + 2 * kPadding, 60.0, kMaxWidth);
  const double height = titleSize.height + subtitleSize.height + 2 * kPadding + kPointerHeight;
  setFrame(ui::Rect(0, 0, width, height));
}

void CalloutView::pointAt(ui::Point tip) {
  // A 100 by 50 bubble with its tip at (200, 300) gets its origin at (150, 250).
  setFrame(ui::Rect(tip.x - frame().width() / 2, tip.y - frame().height(), frame().width(), frame().height()));
}

void CalloutView::draw(cairo_t* cr) const {
  const ui::Rect box(0, 0, bounds().width(), bounds().height() - kPointerHeight);
  ui::Painter::fill(cr, box, ui::Color::whiteColor(), 6);
  ui::Painter::stroke(cr, box.insetBy(0.5, 0.5), ui::Color::white(0.7), 1, 6);
  // Starting 1 point inside the box and filling after the outline lets the white pointer cover the
  // border where the two meet.
  cairo_move_to(cr, box.midX() - kPointerHeight, box.maxY() - 1);
  cairo_line_to(cr, box.midX(), bounds().height());
  cairo_line_to(cr, box.midX() + kPointerHeight, box.maxY() - 1);
  ui::Painter::setColor(cr, ui::Color::whiteColor());
  cairo_fill(cr);
  const ui::Rect text = box.insetBy(kPadding, kPadding);
  const ui::TextStyle titleStyle = styleOf(kTitleSize, ui::Color::blackColor());
  ui::TextLayout::drawFromTop(cr, title_, titleStyle, text);
  if (!subtitle_.empty()) {
    // Measured at the width it was drawn with, so the subtitle starts right below the title even
    // when that wraps.
    const double titleHeight = ui::TextLayout::measure(title_, titleStyle, text.size).height;
    ui::TextLayout::drawFromTop(cr, subtitle_, styleOf(kSubtitleSize, ui::Color::white(0.4)),
                                ui::Rect(text.x(), text.y() + titleHeight, text.width(), text.height() - titleHeight));
  }
}

}  // namespace mapkit
