/*
 * Follows the centroid of the touches, measuring translation from a movable origin and velocity
 * between successive moves.
 */
#include "ui/PanGestureRecognizer.h"

#include <cmath>

namespace ui {

Point PanGestureRecognizer::translationInView(const View*) const { return centroid() - origin_; }

// Shifts the origin instead of storing a translation: set to zero with the centroid at x 50, a
// later centroid at 58 reads 8.
void PanGestureRecognizer::setTranslation(Point translation, const View*) { origin_ = centroid() - translation; }

Point PanGestureRecognizer::velocityInView(const View*) const { return velocity_; }

void PanGestureRecognizer::touchesBegan(const TouchList& touches) {
  origin_ = centroid();
  last_ = origin_;
  lastTime_ = touches.front().timestamp;
  velocity_ = {};
}

void PanGestureRecognizer::followMove() {
  const Point now = centroid();
  const double time = touches().front().timestamp;
  // Moves with the same timestamp keep the previous velocity, which avoids dividing by zero.
  if (time > lastTime_) {
    const double elapsed = time - lastTime_;
    velocity_ = {(now.x - last_.x) / elapsed, (now.y - last_.y) / elapsed};
  }
  last_ = now;
  lastTime_ = time;
}

void PanGestureRecognizer::touchesMoved(const TouchList&) {
  followMove();
  if (state() != State::Possible) {
    setState(State::Changed);
    return;
  }
  const Point moved = translationInView(nullptr);
  // Distance counts in any direction: a move of (3, 4) is 5 and waits, (4, 5) is about 6.4 and
  // begins. The origin stays put, so the first translation includes this distance.
  if (std::hypot(moved.x, moved.y) >= kHysteresis) beginAs(State::Began);
}

void PanGestureRecognizer::touchesEnded(const TouchList&) {
  setState(state() == State::Possible ? State::Failed : State::Ended);
}

}  // namespace ui
