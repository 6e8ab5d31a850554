#pragma once

#include "ui/GestureRecognizer.h"

namespace ui {

// Two fingers moving apart or together: begins once their distance has
// changed a little (and the view lets it), reports the scale at every
// move, and ends when they lift.
class PinchGestureRecognizer : public GestureRecognizer {
 public:
  // How far the fingers' distance changes before the pinch begins, in points.
  static constexpr double kHysteresis = 6;

  // The fingers' distance now over their distance when they went down.
  double scale() const { return scale_; }
  void setScale(double scale);
  // Scale per second, over the latest move.
  double velocity() const { return velocity_; }

  std::string className() const override { return "PinchGestureRecognizer"; }

 protected:
  void touchesBegan(const TouchList& touches) override;
  void touchesMoved(const TouchList& touches) override;
  void touchesEnded(const TouchList& touches) override;

 private:
  double spread() const;

  double startSpread_ = 0;
  double scale_ = 1;
  double velocity_ = 0;
  double lastTime_ = 0;
};

}  // namespace ui
