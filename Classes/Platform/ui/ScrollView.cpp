#include "ui/ScrollView.h"

#include "RunLoop.h"

#include <algorithm>
#include <cmath>

namespace ui {

ScrollView::ScrollView() { setClipsToBounds(true); }

ScrollView::ScrollView(Rect frame) : View(frame) { setClipsToBounds(true); }

void ScrollView::setContentOffset(Point offset) {
  if (offset == contentOffset()) return;
  setBounds({offset, frame().size});
  if (auto delegate = scrollDelegate_.lock()) delegate->scrollViewDidScroll(*this);
}

void ScrollView::setContentOffset(Point offset, bool animated) {
  setContentOffset(offset);
  if (!animated) return;
  std::weak_ptr<View> weak = weak_from_this();
  platform::RunLoop::main().after(kScrollAnimationDuration, [weak] {
    auto view = std::static_pointer_cast<ScrollView>(weak.lock());
    if (!view) return;
    if (auto delegate = view->scrollDelegate_.lock()) delegate->scrollViewDidEndScrollingAnimation(*view);
  });
}

Point ScrollView::maximumContentOffset() const {
  return {std::max(-contentInset_.left, contentSize_.width + contentInset_.right - frame().width()),
          std::max(-contentInset_.top, contentSize_.height + contentInset_.bottom - frame().height())};
}

void ScrollView::scrollRectToVisible(Rect rect, bool animated) {
  Point offset = contentOffset();
  const Size visible = frame().size;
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
  if (auto delegate = scrollDelegate_.lock()) delegate->scrollViewDidEndDecelerating(*this);
}

}  // namespace ui
