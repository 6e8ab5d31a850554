/*
 * Scrolls by moving the bounds origin and reports the change to the delegate. A pan goes from the
 * recogniser through followPan to the drag, which sets the offset back on this view;
 * scrollRectToVisible and dragTo set it from code, clamped to the insets and the content. These
 * paths meet in the one-argument setContentOffset, which does no clamping, so the caller has to
 * keep the range it wants.
 */
#include "ui/ScrollView.h"

#include "RunLoop.h"
#include "ui/PanGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace ui {

ScrollView::ScrollView() {
  setClipsToBounds(true);
  installPan();
}

ScrollView::ScrollView(Rect frame) : View(frame) {
  setClipsToBounds(true);
  installPan();
}

// The action reaches the view through the recogniser, which forgets its
// view when the view goes: nothing here can outlive the view.
void ScrollView::installPan() {
  pan_ = std::make_shared<PanGestureRecognizer>();
  pan_->addAction([](GestureRecognizer& sender) {
    if (auto* scroll = dynamic_cast<ScrollView*>(sender.view())) {
      scroll->followPan(static_cast<PanGestureRecognizer&>(sender));
    }
  });
  addGestureRecognizer(pan_);
}

bool ScrollView::canScrollHorizontally() const {
  // The insets count as content: 300 wide with insets of 10 on both sides just fills a width of
  // 320 and does not scroll.
  return scrollEnabled_ && contentSize_.width + contentInset_.left + contentInset_.right > frame().width();
}

bool ScrollView::canScrollVertically() const {
  return scrollEnabled_ && (bounces_ || contentSize_.height + contentInset_.top + contentInset_.bottom > frame().height());
}

bool ScrollView::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
  if (&recognizer != pan_.get()) return View::gestureRecognizerShouldBegin(recognizer);
  const Point moved = pan_->translationInView(this);
  // An exact diagonal counts as vertical.
  const bool sideways = std::abs(moved.x) > std::abs(moved.y);
  return sideways ? canScrollHorizontally() : canScrollVertically();
}

void ScrollView::followPan(PanGestureRecognizer& pan) {
  using State = GestureRecognizerState;
  const Point translation = pan.translationInView(this);
  switch (pan.state()) {
    case State::Began:
      followed_ = {};
      // shared_from_this() requires that a shared_ptr owns the view.
      if (!drag_.begin(std::static_pointer_cast<ScrollView>(shared_from_this()))) return;
      [[fallthrough]];
    case State::Changed:
      // The translation counts from the start of the pan, so only the part not yet followed is
      // passed on: translations of 12, 20 and 35 move the content by 12, 8 and 15.
      drag_.moveBy(translation - followed_);
      followed_ = translation;
      return;
    case State::Ended:
    case State::Cancelled:
      drag_.end();
      return;
    default:
      return;
  }
}

void ScrollView::setContentOffset(Point offset) {
  // An unchanged offset is not reported, which also ends the recursion when a delegate sets the
  // same offset again from scrollViewDidScroll.
  if (offset == contentOffset()) return;
  setBounds({offset, frame().size});
  if (auto delegate = scrollDelegate_.lock()) delegate->scrollViewDidScroll(*this);
}

void ScrollView::setContentOffset(Point offset, bool animated) {
  setContentOffset(offset);
  if (!animated) return;
  std::weak_ptr<View> weak = weak_from_this();
  // The timer holds the view weakly, so it does not prolong its life. It runs even when the offset
  // was already the requested one.
  platform::RunLoop::main().after(kScrollAnimationDuration, [weak] {
    auto view = std::static_pointer_cast<ScrollView>(weak.lock());
    if (!view) return;
    if (auto delegate = view->scrollDelegate_.lock()) delegate->scrollViewDidEndScrollingAnimation(*view);
  });
}

void ScrollView::setContentSize(Size size) {
  contentSize_ = size;
  DisplayChanges::markChanged();
  keepOffsetWithinContent();
}

// Only the far end is held: an offset above the top (a pulled refresh
// header) is the drag's or the header's to settle.
void ScrollView::keepOffsetWithinContent() {
  if (isDragging()) return;
  const Point most = maximumContentOffset();
  const Point offset = contentOffset();
  // With content 1000 high in a frame of 568 and no insets, an offset of 900 comes back to 432,
  // while -60 stays.
  setContentOffset({std::min(offset.x, most.x), std::min(offset.y, most.y)});
}

Point ScrollView::maximumContentOffset() const {
  // Content shorter than the frame ends where it starts: height 300 in 568 with a top inset of 64
  // gives max(-64, -268) = -64.
  return {std::max(-contentInset_.left, contentSize_.width + contentInset_.right - frame().width()),
          std::max(-contentInset_.top, contentSize_.height + contentInset_.bottom - frame().height())};
}

void ScrollView::scrollRectToVisible(Rect rect, bool animated) {
  Point offset = contentOffset();
  const Size visible = frame().size;
  // A rectangle at 600 to 650 seen from offset 0 in a height of 568 needs an offset of 650 - 568 =
  // 82.
  if (rect.minY() < offset.y) offset.y = rect.minY();
  else if (rect.maxY() > offset.y + visible.height) offset.y = rect.maxY() - visible.height;
  if (rect.minX() < offset.x) offset.x = rect.minX();
  else if (rect.maxX() > offset.x + visible.width) offset.x = rect.maxX() - visible.width;
  const Point most = maximumContentOffset();
  offset.x = std::clamp(offset.x, std::min(-contentInset_.left, most.x), most.x);
  offset.y = std::clamp(offset.y, std::min(-contentInset_.top, most.y), most.y);
  setContentOffset(offset, animated);
}

void ScrollView::dragTo(Point offset) {
  if (!scrollEnabled_) return;
  const Point most = maximumContentOffset();
  offset.x = std::clamp(offset.x, std::min(-contentInset_.left, most.x), most.x);
  offset.y = std::clamp(offset.y, std::min(-contentInset_.top, most.y), most.y);
  if (pagingEnabled_ && frame().width() > 0) {
    offset.x = std::round(offset.x / frame().width()) * frame().width();
  }
  setContentOffset(offset);
  // Told even when the offset did not change; the callbacks for the start and end of dragging are
  // not sent on this path.
  if (auto delegate = scrollDelegate_.lock()) delegate->scrollViewDidEndDecelerating(*this);
}

}  // namespace ui
