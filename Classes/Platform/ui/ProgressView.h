#pragma once

#include "ui/View.h"

namespace ui {

// A bar that fills from the left with the progress, 0 to 1.
class ProgressView : public View {
 public:
  explicit ProgressView(Rect frame = {}) : View(frame) {}

  double progress() const { return progress_; }
  // Kept within 0 and 1; anything else (not a number) is 0.
  void setProgress(double progress);

  void draw(cairo_t* cr) const override;
  std::string className() const override { return "ProgressView"; }

 private:
  double progress_ = 0;
};

}  // namespace ui
