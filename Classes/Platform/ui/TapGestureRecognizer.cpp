/*
 * Fails a touch that begins with other than one finger or strays from its starting centroid, and
 * otherwise reports the tap on lifting.
 */
#include "ui/TapGestureRecognizer.h"

#include <cmath>

namespace ui {

void TapGestureRecognizer::touchesBegan(const TouchList& touches) {
  if (touches.size() != 1) {
    setState(State::Failed);
    return;
  }
  start_ = centroid();
}

void TapGestureRecognizer::touchesMoved(const TouchList&) {
  const Point moved = centroid() - start_;
  // A move of (6, 8) measures exactly 10 and still passes.
  if (std::hypot(moved.x, moved.y) > kAllowableMovement) setState(State::Failed);
}

void TapGestureRecognizer::touchesEnded(const TouchList&) { beginAs(State::Ended); }

}  // namespace ui
