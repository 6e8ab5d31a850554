/*
 * Recognises a held finger with one delayed call on the main run loop. touchesBegan starts the
 * wait, and the press begins if the call runs while the state is still Possible. Moving too far,
 * lifting or cancelling takes the call back; wait_ is its id, 0 when none is pending.
 */
#include "ui/LongPressGestureRecognizer.h"

#include <cmath>

namespace ui {

LongPressGestureRecognizer::~LongPressGestureRecognizer() { stopWaiting(); }

void LongPressGestureRecognizer::touchesBegan(const TouchList& touches) {
  if (touches.size() != 1) {
    setState(State::Failed);
    return;
  }
  start_ = centroid();
  // The pending call does not keep the recognizer alive.
  std::weak_ptr<GestureRecognizer> weak = weak_from_this();
  wait_ = platform::RunLoop::main().after(minimumPressDuration_, [weak] {
    if (auto self = std::static_pointer_cast<LongPressGestureRecognizer>(weak.lock())) self->pressHeldLongEnough();
  });
}

void LongPressGestureRecognizer::pressHeldLongEnough() {
  // The call is already running, so stopWaiting must find nothing to cancel.
  wait_ = 0;
  if (state() == State::Possible) beginAs(State::Began);
}

void LongPressGestureRecognizer::touchesMoved(const TouchList&) {
  if (state() != State::Possible) {
    setState(State::Changed);
    return;
  }
  const Point moved = centroid() - start_;
  // Measured in a straight line from the start: 6 across and 8 down is exactly 10 and still
  // allowed.
  if (std::hypot(moved.x, moved.y) > kAllowableMovement) {
    stopWaiting();
    setState(State::Failed);
  }
}

void LongPressGestureRecognizer::touchesEnded(const TouchList&) {
  stopWaiting();
  setState(state() == State::Possible ? State::Failed : State::Ended);
}

void LongPressGestureRecognizer::touchesCancelled(const TouchList& touches) {
  stopWaiting();
  GestureRecognizer::touchesCancelled(touches);
}

void LongPressGestureRecognizer::didReset() { stopWaiting(); }

void LongPressGestureRecognizer::stopWaiting() {
  if (wait_) platform::RunLoop::main().cancelCall(wait_);
  wait_ = 0;
}

}  // namespace ui
