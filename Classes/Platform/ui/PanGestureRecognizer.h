#pragma once

#include "ui/GestureRecognizer.h"

namespace ui {

// Fingers dragged across the view: begins once they have moved a little
// (and the view lets it), then reports every move, and ends when they lift.
// Views here are neither scaled nor rotated, so translation and velocity
// are the same in every view's coordinates.
class PanGestureRecognizer : public GestureRecognizer {
 public:
  // How far the fingers move before the pan begins.
  static constexpr double kHysteresis = 6;

  // From where the fingers went down, in points; counted from the point
  // set by setTranslation.
  Point translationInView(const View* inView) const;
  void setTranslation(Point translation, const View* inView);
  // Points per second, over the latest move.
  Point velocityInView(const View* inView) const;

  std::string className() const override { return "PanGestureRecognizer"; }

 protected:
  void touchesBegan(const TouchList& touches) override;
  void touchesMoved(const TouchList& touches) override;
  void touchesEnded(const TouchList& touches) override;

 private:
  void followMove();

  Point origin_;
  Point last_;
  double lastTime_ = 0;
  Point velocity_;
};

}  // namespace ui
