/*
 * Maintains a tree of rectangles: children are inserted, moved and detached, points are converted
 * between views, and touches find their view. Coordinate work goes through the root, where
 * pointInRoot sums the offsets of a view's ancestors and the conversions subtract them again for
 * the target. A hit test walks down from parent to child, while unhandled touches climb back up
 * through the superview links. Changes to drawn fields or to the tree mark DisplayChanges, and an
 * insertion also stamps the view with the revision.
 */
#include "ui/View.h"

#include "ui/GestureRecognizer.h"
#include "ui/Window.h"

#include <algorithm>

namespace ui {

View::View() = default;

View::View(Rect frame) : frame_(frame) {}

View::~View() {
  // Children and recognisers may be held elsewhere and outlive this view, so their plain back
  // pointers are cleared here; otherwise a later walk up the tree would read freed memory.
  for (auto& child : subviews_) child->superview_ = nullptr;
  for (auto& recognizer : recognizers_) recognizer->view_ = nullptr;
}

void View::setFrame(Rect frame) {
  // Compared before changeDrawn overwrites frame_. A pure move leaves the size equal, so
  // boundsDidChange is not called for it.
  const bool resized = frame.size != frame_.size;
  changeDrawn(frame_, frame);
  if (resized) boundsDidChange();
}

void View::setBounds(Rect bounds) {
  changeDrawn(boundsOrigin_, bounds.origin);
  if (bounds.size != frame_.size) {
    // The bounds change the size around the same centre.
    const Point middle = center();
    // With a frame at (10, 10) sized 100 by 50 the centre is (60, 35); new bounds of 60 by 30 give
    // the frame origin (30, 20).
    changeDrawn(frame_, Rect{{middle.x - bounds.width() / 2, middle.y - bounds.height() / 2}, bounds.size});
  }
  boundsDidChange();
}

void View::setCenter(Point center) {
  // Writes the origin directly, so neither the virtual setFrame nor boundsDidChange runs.
  changeDrawn(frame_.origin, Point{center.x - frame_.width() / 2, center.y - frame_.height() / 2});
}

void View::setAlpha(double alpha) { changeDrawn(alpha_, std::clamp(alpha, 0.0, 1.0)); }

void View::setBorder(Color color, double width) {
  changeDrawn(borderColor_, color);
  changeDrawn(borderWidth_, width);
}

void View::addSubview(const std::shared_ptr<View>& view) { insertSubview(view, subviews_.size()); }

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
  if (!view || view.get() == this) return;
  // A view that holds this one would make a loop: refuse it.
  if (isDescendantOf(*view)) return;
  // Holds a reference of its own while the view is in neither child list.
  std::shared_ptr<View> keep = view;
  if (view->superview_ == this) {
    auto found = std::find(subviews_.begin(), subviews_.end(), view);
    const auto position = static_cast<std::size_t>(found - subviews_.begin());
    subviews_.erase(found);
    // The index counts positions before the removal. With children A, B, C, inserting A at 2
    // leaves B, C and lowers the index to 1, giving B, A, C: A still lands in front of C.
    if (position < index && index > 0) --index;
  } else {
    // Detaching runs no hook, so a move between parents calls didMoveToSuperview once, at the end,
    // with the new superview in place.
    view->detachFromSuperview();
  }
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  view->superview_ = this;
  // Marked before stamping, so that the stamp is read after this insertion has been reported;
  // WaitFrame compares it with a picture's revision.
  DisplayChanges::markChanged();
  stampAdded(*view);
  view->didMoveToSuperview();
}

void View::detachFromSuperview() {
  View* parent = superview_;
  if (!parent) return;
  auto& siblings = parent->subviews_;
  auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& v) { return v.get() == this; });
  // Cleared before the erase, which may drop the last reference and destroy this view; no member
  // is touched after it.
  superview_ = nullptr;
  if (found != siblings.end()) siblings.erase(found);
  DisplayChanges::markChanged();
}

void View::removeFromSuperview() {
  if (!superview_) return;
  // Keep this view alive until the hook has run, even if the superview held
  // the last reference.
  std::shared_ptr<View> keep = weak_from_this().lock();
  detachFromSuperview();
  didMoveToSuperview();
}

void View::removeAllSubviews() {
  // Iterates over a copy, because each removal erases from subviews_ and would invalidate the
  // loop's iterators.
  auto children = subviews_;
  for (auto& child : children) child->removeFromSuperview();
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
  // The parent check matters: insertSubview alone would take the view from another parent.
  if (view && view->superview_ == this) insertSubview(view, subviews_.size());
}

void View::sendSubviewToBack(const std::shared_ptr<View>& view) {
  if (view && view->superview_ == this) insertSubview(view, 0);
}

bool View::isDescendantOf(const View& ancestor) const {
  for (const View* v = this; v; v = v->superview_) {
    if (v == &ancestor) return true;
  }
  return false;
}

std::shared_ptr<View> View::viewWithTag(int tag) {
  // Tags start at 0, so a search for 0 returns this view itself unless it was given another tag.
  // The view must be held by a shared_ptr, or shared_from_this throws.
  if (tag_ == tag) return shared_from_this();
  for (auto& child : subviews_) {
    if (auto found = child->viewWithTag(tag)) return found;
  }
  return nullptr;
}

Window* View::window() { return dynamic_cast<Window*>(const_cast<View*>(root())); }

const View* View::root() const {
  const View* v = this;
  while (v->superview_) v = v->superview_;
  return v;
}

Point View::pointInRoot(Point point) const {
  for (const View* v = this; v->superview_; v = v->superview_) {
    // With a bounds origin of (0, 20) and a frame origin of (10, 100), the point (5, 5) becomes
    // (15, 85) in the superview.
    point = point - v->boundsOrigin_ + v->frame_.origin;
  }
  // The root's own bounds origin shifts its content as well.
  return point - root()->boundsOrigin_;
}

Point View::convertPointToView(Point point, const View* other) const {
  const Point inRoot = pointInRoot(point);
  if (!other) return inRoot;
  return other->convertPointFromView(inRoot, nullptr);
}

Point View::convertPointFromView(Point point, const View* other) const {
  const Point inRoot = other ? other->pointInRoot(point) : point;
  // Views are only shifted, not scaled, so the root position of (0, 0) is the offset for every
  // point.
  const Point origin = pointInRoot({0, 0});
  return inRoot - origin;
}

Rect View::convertRectToView(Rect rect, const View* other) const {
  return {convertPointToView(rect.origin, other), rect.size};
}

Rect View::frameInWindow() const { return convertRectToView(bounds(), nullptr); }

bool View::isEffectivelyVisible() const {
  for (const View* v = this; v; v = v->superview_) {
    // Looser than hitTest: an alpha of 0.005 counts as visible here but takes no touches there.
    if (v->hidden_ || v->alpha_ <= 0.0) return false;
  }
  return true;
}

bool View::isEffectivelyInteractive() const {
  for (const View* v = this; v; v = v->superview_) {
    if (!v->userInteractionEnabled_) return false;
  }
  return isEffectivelyVisible();
}

View* View::hitTest(Point point) {
  // Views that are hidden, nearly transparent or closed to touches take no
  // touches, nor do their subviews.
  if (hidden_ || alpha_ < 0.01 || !userInteractionEnabled_) return nullptr;
  // A subview reaching outside these bounds gets no touches there, even when it is not clipped.
  if (!bounds().contains(point)) return nullptr;
  // Backwards, because later subviews lie in front and must be asked first.
  for (auto child = subviews_.rbegin(); child != subviews_.rend(); ++child) {
    const Rect f = (*child)->frame_;
    const Point local = point - f.origin + (*child)->boundsOrigin_;
    if (View* hit = (*child)->hitTest(local)) return hit;
  }
  return this;
}

bool View::performTap() {
  if (!tapAction_) return false;
  // Runs a copy, so the action may replace tapAction_ or let go of this view while it runs.
  auto action = tapAction_;
  action();
  return true;
}

void View::touchesBegan(const TouchList& touches) {
  if (superview_) superview_->touchesBegan(touches);
}

void View::touchesMoved(const TouchList& touches) {
  if (superview_) superview_->touchesMoved(touches);
}

void View::touchesEnded(const TouchList& touches) {
  if (superview_) superview_->touchesEnded(touches);
}

void View::touchesCancelled(const TouchList& touches) {
  if (superview_) superview_->touchesCancelled(touches);
}

// A recogniser watches one view: adding it here takes it off the one before.
void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
  if (!recognizer || recognizer->view_ == this) return;
  // Must come before view_ is set, since the removal resets view_ to null.
  if (View* previous = recognizer->view_) previous->removeGestureRecognizer(*recognizer);
  recognizer->view_ = this;
  recognizers_.push_back(recognizer);
}

void View::removeGestureRecognizer(const GestureRecognizer& recognizer) {
  auto found = std::find_if(recognizers_.begin(), recognizers_.end(),
                            [&](const auto& held) { return held.get() == &recognizer; });
  if (found == recognizers_.end()) return;
  (*found)->view_ = nullptr;
  recognizers_.erase(found);
}

void View::sizeToFit() {
  const Size fitted = sizeThatFits({frame_.width(), frame_.height()});
  setFrame({frame_.origin, fitted});
}

void View::layoutTree() {
  layoutSubviews();
  // Read after layoutSubviews so that subviews it created are laid out too, and copied because a
  // child's layout may change this list.
  auto children = subviews_;
  for (auto& child : children) child->layoutTree();
}

void View::draw(cairo_t*) const {}

}  // namespace ui
