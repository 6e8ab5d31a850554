/*
 * Turns finger travel into content offsets of a scroll view and settles the content on release. A
 * drag runs begin, then moveBy for the steps, then end. Between the calls only a weak pointer is
 * kept, so once the view is gone the later calls do nothing.
 */
#include "ui/ScrollDrag.h"

#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {

bool ScrollDrag::begin(const std::shared_ptr<ScrollView>& view) {
  if (!view || !view->isScrollEnabled()) return false;
  view_ = view;
  if (auto delegate = view->scrollDelegate()) delegate->scrollViewWillBeginDragging(*view);
  return true;
}

Point ScrollDrag::clampedWhileDragging(const ScrollView& view, Point offset) {
  if (view.bounces()) return offset;
  const EdgeInsets inset = view.contentInset();
  const Point most = view.maximumContentOffset();
  // The inner minimum keeps the low bound from passing the high one, which std::clamp requires.
  return {std::clamp(offset.x, std::min(-inset.left, most.x), most.x),
          std::clamp(offset.y, std::min(-inset.top, most.y), most.y)};
}

void ScrollDrag::moveBy(Point fingerTravel) {
  auto view = view_.lock();
  if (!view) return;
  if (!view->canScrollHorizontally()) fingerTravel.x = 0;
  if (!view->canScrollVertically()) fingerTravel.y = 0;
  const Point offset = view->contentOffset();
  view->setContentOffset(clampedWhileDragging(*view, {offset.x - fingerTravel.x, offset.y - fingerTravel.y}));
}

void ScrollDrag::end() {
  auto view = view_.lock();
  // Let go before the delegate hears of it: the view's isDragging() is then already false, so a
  // content size set in the callback can pull the offset back.
  view_.reset();
  if (!view) return;
  if (auto delegate = view->scrollDelegate()) delegate->scrollViewDidEndDragging(*view, true);
  // The insets may have changed on release (a refreshing header keeps itself shown).
  const EdgeInsets inset = view->contentInset();
  const Point most = view->maximumContentOffset();
  Point rest = view->contentOffset();
  rest.x = std::clamp(rest.x, std::min(-inset.left, most.x), most.x);
  rest.y = std::clamp(rest.y, std::min(-inset.top, most.y), most.y);
  if (view->isPagingEnabled()) {
    // Snaps to the nearest page: at width 320 an offset of 200 is 0.625 pages, which rounds to 1
    // and rests at 320.
    if (view->frame().width() > 0) rest.x = std::round(rest.x / view->frame().width()) * view->frame().width();
    if (view->frame().height() > 0 && view->contentSize().height > view->frame().height()) {
      rest.y = std::round(rest.y / view->frame().height()) * view->frame().height();
    }
  }
  view->setContentOffset(rest);
  if (auto delegate = view->scrollDelegate()) delegate->scrollViewDidEndDecelerating(*view);
}

bool ScrollDrag::simulate(const std::shared_ptr<ScrollView>& view, Point fingerTravel, int moves) {
  ScrollDrag drag;
  if (!drag.begin(view)) return false;
  // At least one step, since the travel is divided by the count: 100 points in 10 moves are 10
  // each.
  const int steps = std::max(1, moves);
  for (int step = 0; step < steps; ++step) {
    drag.moveBy({fingerTravel.x / steps, fingerTravel.y / steps});
  }
  drag.end();
  return true;
}

}  // namespace ui
