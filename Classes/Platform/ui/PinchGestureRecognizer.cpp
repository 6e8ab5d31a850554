/*
 * Measures a pinch as the current distance between the first two touches over a stored starting
 * distance. Touch-down sets that start, each move updates scale and velocity, and the state leaves
 * Possible only after kHysteresis points of change.
 */
#include "ui/PinchGestureRecognizer.h"

#include <cmath>

namespace ui {

double PinchGestureRecognizer::spread() const {
  const auto& fingers = touches();
  if (fingers.size() < 2) return 0;
  const Point apart = fingers[1].location - fingers[0].location;
  return std::hypot(apart.x, apart.y);
}

// Later moves scale from the new value, as the platform's pinch does.
void PinchGestureRecognizer::setScale(double scale) {
  if (scale <= 0) return;
  // Works the start back from the wanted scale: fingers 200 apart set to scale 2 give a start of
  // 100, so 300 apart then reads 3.
  startSpread_ = spread() / scale;
  scale_ = scale;
}

void PinchGestureRecognizer::touchesBegan(const TouchList& touches) {
  startSpread_ = spread();
  scale_ = 1;
  velocity_ = 0;
  lastTime_ = touches.front().timestamp;
  if (touches.size() != 2 || startSpread_ <= 0) setState(State::Failed);
}

void PinchGestureRecognizer::touchesMoved(const TouchList& touches) {
  const double now = spread();
  const double scale = now / startSpread_;
  const double time = touches.front().timestamp;
  // Moves sharing a timestamp keep the earlier velocity, avoiding a division by zero.
  if (time > lastTime_) velocity_ = (scale - scale_) / (time - lastTime_);
  lastTime_ = time;
  scale_ = scale;
  if (state() != State::Possible) {
    setState(State::Changed);
    return;
  }
  if (std::abs(now - startSpread_) >= kHysteresis) beginAs(State::Began);
}

void PinchGestureRecognizer::touchesEnded(const TouchList&) {
  setState(state() == State::Possible ? State::Failed : State::Ended);
}

}  // namespace ui
