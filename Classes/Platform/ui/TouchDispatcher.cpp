/*
 * Runs one touch sequence from begin through move to end or cancel, sharing it between gesture
 * recognisers and the view that was hit. Each event first updates touches_ and then goes through
 * deliver, which lets recognisers claim the sequence before the view hears of it. Once a
 * recogniser wins, it alone among them is fed, and no plain tap follows. Without a winner, end
 * tries a tap on the target noted at the start. The outcome stays readable after finish, until the
 * next begin clears it.
 */
#include "ui/TouchDispatcher.h"

#include "RunLoop.h"
#include "ui/Control.h"
#include "ui/GestureRecognizer.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/Window.h"

namespace ui {

namespace {

// Needs at least one finger, as it divides by their number; begin turns an empty list away first.
Point centreOf(const std::vector<Point>& fingers) {
  Point sum;
  for (const auto& finger : fingers) sum = sum + finger;
  const double count = static_cast<double>(fingers.size());
  return {sum.x / count, sum.y / count};
}

bool isTapRecognizer(const GestureRecognizer& recognizer) {
  return dynamic_cast<const TapGestureRecognizer*>(&recognizer) != nullptr;
}

// Works on a copy, so the dispatcher's own touches keep their phase.
TouchList inPhase(TouchList touches, TouchPhase phase) {
  for (auto& touch : touches) touch.phase = phase;
  return touches;
}

}  // namespace

TouchDispatcher::TouchDispatcher(std::shared_ptr<Window> window) : window_(std::move(window)) {}

// A sequence still under way is cancelled, so its view and recognisers are told that it is over.
TouchDispatcher::~TouchDispatcher() { cancel(); }

View* TouchDispatcher::tapTarget(View* view) {
  // Both conditions must hold on the same view; one that handles taps but is not interactive is
  // passed over in favour of an ancestor.
  for (View* v = view; v; v = v->superview()) {
    if (v->handlesTap() && v->isEffectivelyInteractive()) return v;
  }
  return nullptr;
}

bool TouchDispatcher::takesTaps(View& view) {
  if (tapTarget(&view)) return true;
  for (View* v = &view; v; v = v->superview()) {
    if (!v->isEffectivelyInteractive()) continue;
    for (const auto& recognizer : v->gestureRecognizers()) {
      if (recognizer->isEnabled() && isTapRecognizer(*recognizer)) return true;
    }
  }
  return false;
}

std::vector<std::shared_ptr<GestureRecognizer>> TouchDispatcher::recognizersFor(View& hit) const {
  std::vector<std::shared_ptr<GestureRecognizer>> found;
  const View* tapper = tapTarget(&hit);
  bool aboveTapper = false;
  for (View* v = &hit; v; v = v->superview()) {
    for (const auto& recognizer : v->gestureRecognizers()) {
      if (!recognizer->isEnabled() || (aboveTapper && isTapRecognizer(*recognizer))) continue;
      recognizer->reset();
      found.push_back(recognizer);
    }
    // Set after the tapper's own recognisers have been gathered, so a tap recogniser on the tapper
    // itself still takes part and only those on its ancestors are left out.
    if (v == tapper) aboveTapper = true;
  }
  return found;
}

bool TouchDispatcher::begin(const std::vector<Point>& fingers, const std::shared_ptr<View>& target) {
  // Comes before the state is cleared, because cancelling still needs the old touches, winner and
  // hit view.
  cancel();
  handled_ = false;
  winner_.reset();
  viewTouchesCancelled_ = false;
  if (!window_ || fingers.empty()) return false;
  std::shared_ptr<View> hit = target;
  namedTarget_ = static_cast<bool>(target);
  if (!hit) {
    // Frames must be up to date before the hit test, or it would search old positions.
    window_->layoutTree();
    View* found = window_->hitTest(centreOf(fingers));
    if (!found) return false;
    hit = found->shared_from_this();
  }
  hit_ = hit;
  tapTarget_.reset();
  // Only a single finger can make a plain tap; with more there is no tap target and no highlight.
  if (fingers.size() == 1) {
    if (View* tapper = tapTarget(hit.get())) tapTarget_ = tapper->weak_from_this();
  }
  recognizers_ = recognizersFor(*hit);
  const double now = platform::RunLoop::main().now();
  touches_.clear();
  for (std::size_t index = 0; index < fingers.size(); ++index) {
    touches_.push_back({static_cast<int>(index), TouchPhase::Began, fingers[index], fingers[index], now, hit});
  }
  tracking_ = true;
  setHighlighted(true);
  deliver(TouchPhase::Began);
  return true;
}

// Fingers that stay where they were make no move.
void TouchDispatcher::move(const std::vector<Point>& fingers) {
  if (!tracking_) return;
  bool moved = false;
  for (std::size_t index = 0; index < touches_.size() && index < fingers.size(); ++index) {
    moved = moved || !(fingers[index] == touches_[index].location);
  }
  if (!moved) return;
  update(fingers, TouchPhase::Moved);
  deliver(TouchPhase::Moved);
}

void TouchDispatcher::end() {
  if (!tracking_) return;
  // With no points given, the fingers lift where they were last seen.
  update({}, TouchPhase::Ended);
  deliver(TouchPhase::Ended);
  // Recognisers have had the Ended phase by now, so a tap recogniser gets its chance before the
  // plain tap.
  if (!winner_) tapIfReleasedOverTarget();
  if (winner_) handled_ = true;
  finish();
}

// Makes no tap and leaves handled_ as it is, unlike end.
void TouchDispatcher::cancel() {
  if (!tracking_) return;
  update({}, TouchPhase::Cancelled);
  deliver(TouchPhase::Cancelled);
  finish();
}

// Fingers not given stay where they were.
void TouchDispatcher::update(const std::vector<Point>& fingers, TouchPhase phase) {
  const double now = platform::RunLoop::main().now();
  for (std::size_t index = 0; index < touches_.size(); ++index) {
    Touch& touch = touches_[index];
    touch.previousLocation = touch.location;
    if (index < fingers.size()) touch.location = fingers[index];
    touch.phase = phase;
    touch.timestamp = now;
  }
}

void TouchDispatcher::deliver(TouchPhase phase) {
  // Keeps the views and recognisers of the sequence alive while they hear of it.
  auto hit = hit_.lock();
  // The order matters: a recogniser that recognised between events claims the sequence first, then
  // the others are fed, and the view comes last so that touches just cancelled do not reach it.
  claimRecognized();
  feedRecognizers();
  deliverToView(phase);
}

// A long press begins on the run loop's time, between two events.
void TouchDispatcher::claimRecognized() {
  if (winner_) return;
  for (const auto& recognizer : recognizers_) {
    if (recognizer->view() && recognizer->hasRecognized()) {
      takeSequence(recognizer);
      return;
    }
  }
}

void TouchDispatcher::feedRecognizers() {
  // Loops over a copy, since a handler called from here may change recognizers_. It also keeps
  // each recogniser alive for the loop.
  const auto current = recognizers_;
  for (const auto& recognizer : current) {
    // After a win the rest are skipped, but the winner goes on receiving touches to follow its
    // gesture.
    if (winner_ && recognizer != winner_) continue;
    if (!recognizer->view()) continue;
    recognizer->handleTouches(touches_);
    if (!winner_ && recognizer->hasRecognized()) takeSequence(recognizer);
  }
}

void TouchDispatcher::takeSequence(const std::shared_ptr<GestureRecognizer>& recognizer) {
  winner_ = recognizer;
  const TouchList cancelled = inPhase(touches_, TouchPhase::Cancelled);
  for (const auto& other : recognizers_) {
    // Only recognisers that are still undecided are told of the cancellation.
    if (other != recognizer && other->state() == GestureRecognizer::State::Possible) other->handleTouches(cancelled);
  }
  // Must precede the reset of tapTarget_, through which setHighlighted finds the control.
  setHighlighted(false);
  tapTarget_.reset();
  if (recognizer->cancelsTouchesInView() && !viewTouchesCancelled_) {
    // From here on deliverToView sends nothing more, so the view hears of the cancellation once.
    viewTouchesCancelled_ = true;
    if (auto hit = hit_.lock()) hit->touchesCancelled(cancelled);
  }
}

void TouchDispatcher::deliverToView(TouchPhase phase) {
  auto hit = hit_.lock();
  if (!hit || viewTouchesCancelled_) return;
  switch (phase) {
    case TouchPhase::Began: hit->touchesBegan(touches_); break;
    case TouchPhase::Moved: hit->touchesMoved(touches_); break;
    case TouchPhase::Ended: hit->touchesEnded(touches_); break;
    case TouchPhase::Cancelled: hit->touchesCancelled(touches_); break;
  }
}

// Only a finger lifted over the view it pressed makes a tap.
void TouchDispatcher::tapIfReleasedOverTarget() {
  auto target = tapTarget_.lock();
  if (!target) return;
  setHighlighted(false);
  if (!namedTarget_) {
    window_->layoutTree();
    // Compares tap targets, not the views hit: a finger that goes down on one label of a cell and
    // lifts over another still taps the cell. A target named by the caller skips this test, as
    // something may lie on top of it.
    if (tapTarget(window_->hitTest(touches_.front().location)) != target.get()) return;
  }
  target->performTap();
  handled_ = true;
}

void TouchDispatcher::setHighlighted(bool highlighted) {
  auto control = std::dynamic_pointer_cast<Control>(tapTarget_.lock());
  if (control && control->isEnabled()) control->setHighlighted(highlighted);
}

void TouchDispatcher::finish() {
  // The list is moved out first, so resetting a recogniser cannot disturb the loop. winner_ is
  // kept for recognizer() to report.
  const auto done = std::move(recognizers_);
  recognizers_.clear();
  for (const auto& recognizer : done) recognizer->reset();
  tracking_ = false;
  hit_.reset();
  tapTarget_.reset();
}

}  // namespace ui
