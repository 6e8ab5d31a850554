/*
 * Turns lists of touches into state changes and tells the registered actions about them.
 * handleTouches keeps the list and routes it by phase to the subclass hooks, which move the state
 * with setState or beginAs. Once the state is Ended, Cancelled or Failed, further touches are
 * stored but not routed until reset makes it Possible again.
 */
#include "ui/GestureRecognizer.h"

#include "ui/View.h"

namespace ui {

GestureRecognizer::~GestureRecognizer() = default;

void GestureRecognizer::addAction(Action action) {
  if (action) actions_.push_back(std::move(action));
}

bool GestureRecognizer::hasRecognized() const {
  return state_ == State::Began || state_ == State::Changed || state_ == State::Ended;
}

Point GestureRecognizer::centroid() const {
  if (touches_.empty()) return {};
  Point sum;
  for (const auto& touch : touches_) sum = sum + touch.location;
  const double count = static_cast<double>(touches_.size());
  return {sum.x / count, sum.y / count};
}

Point GestureRecognizer::locationInView(const View* inView) const {
  const Point centre = centroid();
  return inView ? inView->convertPointFromView(centre, nullptr) : centre;
}

Point GestureRecognizer::locationOfTouch(std::size_t index, const View* inView) const {
  if (index >= touches_.size()) return {};
  return touches_[index].locationInView(inView);
}

void GestureRecognizer::handleTouches(const TouchList& touches) {
  if (touches.empty()) return;
  touches_ = touches;
  // A recogniser that has given up, or has finished, hears no more of the sequence.
  if (state_ == State::Failed || state_ == State::Cancelled || state_ == State::Ended) return;
  // The phase of the first touch stands for the whole list.
  switch (touches.front().phase) {
    case TouchPhase::Began: touchesBegan(touches); break;
    case TouchPhase::Moved: touchesMoved(touches); break;
    case TouchPhase::Ended: touchesEnded(touches); break;
    case TouchPhase::Cancelled: touchesCancelled(touches); break;
  }
}

void GestureRecognizer::touchesCancelled(const TouchList&) {
  // A gesture that had not begun fails silently; one under way becomes Cancelled, which its
  // actions hear of.
  setState(state_ == State::Possible ? State::Failed : State::Cancelled);
}

void GestureRecognizer::reset() {
  state_ = State::Possible;
  touches_.clear();
  didReset();
}

void GestureRecognizer::setState(State state) {
  state_ = state;
  if (state != State::Possible && state != State::Failed) sendActions();
}

bool GestureRecognizer::beginAs(State state) {
  // The view is asked before the filter, and a recogniser without a view fails.
  const bool allowed = view_ && view_->gestureRecognizerShouldBegin(*this) && (!beginFilter_ || beginFilter_(*this));
  if (!allowed) {
    setState(State::Failed);
    return false;
  }
  setState(state);
  return true;
}

void GestureRecognizer::sendActions() {
  // An action may remove the recogniser from its view, or release the view.
  auto keep = weak_from_this().lock();
  // The loop runs over a copy, since an action that adds or removes actions would invalidate
  // iterators into actions_.
  auto due = actions_;
  for (auto& action : due) action(*this);
}

}  // namespace ui
