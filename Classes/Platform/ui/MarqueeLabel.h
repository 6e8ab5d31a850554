#pragma once

#include "ui/Label.h"

namespace ui {

// A one-line label whose text, when wider than the label, scrolls to the
// left at a steady rate and comes round again after a gap, for ever, with
// its ends faded out. A text that fits stands still. The scroll position is
// worked out from the run loop's clock at each drawing, so the label needs
// no timer of its own.
class MarqueeLabel : public Label {
 public:
  static constexpr double kDefaultRate = 30;
  // Space between the end of the text and its next pass.
  static constexpr double kLoopGap = 40;

  MarqueeLabel();
  explicit MarqueeLabel(Rect frame);
  ~MarqueeLabel() override;

  // Points per second.
  double rate() const { return rate_; }
  void setRate(double pointsPerSecond) { rate_ = pointsPerSecond; DisplayChanges::markChanged(); }
  double fadeLength() const { return fadeLength_; }
  void setFadeLength(double length) { fadeLength_ = length; DisplayChanges::markChanged(); }
  bool isContinuous() const { return continuous_; }
  void setContinuous(bool continuous) { continuous_ = continuous; DisplayChanges::markChanged(); }

  // Restarts the scrolling from the start of the text.
  void setText(std::string text);
  void restartScrolling();

  // Whether the text is wider than the label and so moves.
  bool needsScrolling() const;
  double textWidth() const;
  // How far the text has moved to the left at the given time of the run
  // loop's clock (0 for a text that fits).
  double scrollOffsetAt(double time) const;

  void draw(cairo_t* cr) const override;
  bool drawsFromClock() const override;
  std::string className() const override { return "MarqueeLabel"; }

 private:
  void drawTextAt(cairo_t* cr, double x) const;

  double rate_ = kDefaultRate;
  double fadeLength_ = 0;
  bool continuous_ = true;
  double startTime_ = 0;
};

}  // namespace ui
