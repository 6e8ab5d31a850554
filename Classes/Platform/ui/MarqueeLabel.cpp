/*
 * Scrolls a text too wide for its label by computing its offset from the run loop's clock whenever
 * it is drawn. The only stored progress is startTime_; restarting means setting it to now. The
 * constructors register the view as drawn from the clock and the destructor takes it off again,
 * while drawsFromClock tells whether the picture is still moving.
 */
#include "ui/MarqueeLabel.h"

#include "RunLoop.h"
#include "ui/TextLayout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace ui {

MarqueeLabel::MarqueeLabel() {
  restartScrolling();
  DisplayChanges::addClockDrawnView(*this);
}

MarqueeLabel::MarqueeLabel(Rect frame) : Label(frame) {
  restartScrolling();
  DisplayChanges::addClockDrawnView(*this);
}

MarqueeLabel::~MarqueeLabel() { DisplayChanges::removeClockDrawnView(*this); }

void MarqueeLabel::setText(std::string text) {
  Label::setText(std::move(text));
  restartScrolling();
}

void MarqueeLabel::restartScrolling() {
  startTime_ = platform::RunLoop::main().now();
  DisplayChanges::markChanged();
}

bool MarqueeLabel::drawsFromClock() const {
  if (!needsScrolling() || rate_ <= 0) return false;
  // A text that does not loop stops moving once its right end reaches the label's right edge.
  return continuous_ || scrollOffsetAt(platform::RunLoop::main().now()) < textWidth() - bounds().width();
}

double MarqueeLabel::textWidth() const {
  TextStyle style = effectiveStyle();
  style.numberOfLines = 1;
  return TextLayout::measure(text(), style, {0, 0}).width;
}

bool MarqueeLabel::needsScrolling() const { return !text().empty() && textWidth() > bounds().width(); }

// Take a text 200 wide in a label 100 wide at rate 30. Looping, it wraps at 200 + 40 = 240, so
// after 8 seconds the offset is 0 again; not looping, it stays at 100 from about 3.3 seconds on.
double MarqueeLabel::scrollOffsetAt(double time) const {
  if (!needsScrolling() || rate_ <= 0) return 0;
  const double travelled = std::max(0.0, time - startTime_) * rate_;
  if (!continuous_) return std::min(travelled, textWidth() - bounds().width());
  return std::fmod(travelled, textWidth() + kLoopGap);
}

void MarqueeLabel::drawTextAt(cairo_t* cr, double x) const {
  TextStyle style = effectiveStyle();
  style.numberOfLines = 1;
  style.alignment = TextAlignment::Left;
  const Rect area = bounds();
  TextLayout::draw(cr, text(), style, {area.x() + x, area.y(), textWidth() + 1, area.height()});
}

void MarqueeLabel::draw(cairo_t* cr) const {
  if (!needsScrolling()) {
    Label::draw(cr);
    return;
  }
  const Rect area = bounds();
  const double offset = scrollOffsetAt(platform::RunLoop::main().now());
  cairo_save(cr);
  cairo_rectangle(cr, area.x(), area.y(), area.width(), area.height());
  cairo_clip(cr);
  // The text is drawn into a group of its own, so that the mask fades the text and not what is
  // already beneath the label.
  cairo_push_group(cr);
  drawTextAt(cr, -offset);
  // The second copy follows one gap behind the first. When the offset nears 240 in a 200-wide
  // text, this copy nears x = 0, just where the first starts after the wrap, so no jump shows.
  if (continuous_) drawTextAt(cr, -offset + textWidth() + kLoopGap);
  cairo_pop_group_to_source(cr);
  if (fadeLength_ > 0 && area.width() > 2 * fadeLength_) {
    // Both ends fade to nothing over the fade length.
    cairo_pattern_t* mask = cairo_pattern_create_linear(area.minX(), 0, area.maxX(), 0);
    // Gradient stops run from 0 to 1: a fade of 10 in a width of 100 gives stops at 0.1 and 0.9.
    // The width test above keeps the two fades from overlapping.
    const double edge = fadeLength_ / area.width();
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(mask, edge, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 1 - edge, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
  } else {
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

}  // namespace ui
