#include "ui/ScrollDrag.h"

#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {

bool ScrollDrag::begin(const std::shared_ptr<ScrollView>& view) {
  if (!view || !view->isScrollEnabled()) return false;
  view_ = view;
  if (auto delegate = view_->scrollDelegate()) delegate->scrollViewWillBeginDragging(*view_);
  return true;
}

Point ScrollDrag::clampedWhileDragging(Point offset) const {
  if (view_->bounces()) return offset;
  const EdgeInsets inset = view_->contentInset();
  const Point most = view_->maximumContentOffset();
  return {std::clamp(offset.x, std::min(-inset.left, most.x), most.x),
          std::clamp(offset.y, std::min(-inset.top, most.y), most.y)};
}

void ScrollDrag::moveBy(Point fingerTravel) {
  if (!view_) return;
  const Point offset = view_->contentOffset();
  view_->setContentOffset(clampedWhileDragging({offset.x - fingerTravel.x, offset.y - fingerTravel.y}));
}

void ScrollDrag::end() {
  if (!view_) return;
  auto view = std::move(view_);
  view_.reset();
  if (auto delegate = view->scrollDelegate()) delegate->scrollViewDidEndDragging(*view, true);
  // The insets may have changed on release (a refreshing header keeps itself shown).
  const EdgeInsets inset = view->contentInset();
  const Point most = view->maximumContentOffset();
  Point rest = view->contentOffset();
  rest.x = std::clamp(rest.x, std::min(-inset.left, most.x), most.x);
  rest.y = std::clamp(rest.y, std::min(-inset.top, most.y), most.y);
  if (view->isPagingEnabled()) {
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
  const int steps = std::max(1, moves);
  for (int step = 0; step < steps; ++step) {
    drag.moveBy({fingerTravel.x / steps, fingerTravel.y / steps});
  }
  drag.end();
  return true;
}

}  // namespace ui
