/*
 * Keeps the current page within the page count and draws one dot per page, centred as a row in the
 * bounds.
 */
#include "ui/PageControl.h"

#include "ui/Painter.h"

#include <algorithm>

namespace ui {

void PageControl::setNumberOfPages(int pages) {
  numberOfPages_ = std::max(0, pages);
  // Clamps the current page again: on page 4 of 5, cutting to 3 pages moves it to 2.
  setCurrentPage(currentPage_);
}

void PageControl::setCurrentPage(int page) {
  currentPage_ = std::clamp(page, 0, std::max(0, numberOfPages_ - 1));
  DisplayChanges::markChanged();
}

bool PageControl::showsDots() const {
  if (numberOfPages_ <= 0) return false;
  return !(hidesForSinglePage_ && numberOfPages_ == 1);
}

Point PageControl::dotCenter(int page) const {
  const Rect area = bounds();
  const double pitch = kDotDiameter + kDotSpacing;
  const double rowWidth = numberOfPages_ * kDotDiameter + std::max(0, numberOfPages_ - 1) * kDotSpacing;
  // Three dots take 3 * 7 + 2 * 9 = 39 points; in bounds 100 wide from 0 the centres fall at 34,
  // 50 and 66.
  const double firstX = area.midX() - rowWidth / 2 + kDotDiameter / 2;
  return {firstX + page * pitch, area.midY()};
}

void PageControl::draw(cairo_t* cr) const {
  if (!showsDots()) return;
  for (int page = 0; page < numberOfPages_; ++page) {
    const Point centre = dotCenter(page);
    const Rect dot{centre.x - kDotDiameter / 2, centre.y - kDotDiameter / 2, kDotDiameter, kDotDiameter};
    Painter::fill(cr, dot, page == currentPage_ ? currentDotColor_ : dotColor_, kDotDiameter / 2);
  }
}

}  // namespace ui
