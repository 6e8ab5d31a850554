/*
 * Shows rows in a vertical scroll view and treats the row inside a fixed middle band as selected.
 * Taps and finished scrolls both end in choose, which snaps the row into the band and tells the
 * delegate of a change. Reloading and selectRow move the selection without telling it. Row holders
 * are kept between reloads, and their content is offered back to the data source for reuse.
 */
#include "ui/PickerView.h"

#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {

// The scroll view's delegate: held by the picker, it reaches the picker
// only while the picker lives (the picker clears it as it goes).
class PickerView::ScrollFollower : public ScrollViewDelegate {
 public:
  explicit ScrollFollower(PickerView* picker) : picker_(picker) {}
  void forget() { picker_ = nullptr; }

  void scrollViewDidEndDragging(ScrollView&, bool willDecelerate) override {
    // A scroll that will coast on is left alone; the end of its deceleration settles it instead.
    if (!willDecelerate && picker_) picker_->settle();
  }
  void scrollViewDidEndDecelerating(ScrollView&) override {
    if (picker_) picker_->settle();
  }

 private:
  PickerView* picker_;
};

PickerView::PickerView(Rect frame) : View(frame), follower_(std::make_shared<ScrollFollower>(this)) {
  setClipsToBounds(true);
  scroll_ = std::make_shared<ScrollView>(Rect{0, 0, frame.width(), frame.height()});
  scroll_->setShowsVerticalScrollIndicator(false);
  scroll_->setShowsHorizontalScrollIndicator(false);
  scroll_->setBackgroundColor(Color::clearColor());
  // Space above and below lets the first and last rows reach the band.
  scroll_->setContentInset({bandInset(), 0, bandInset(), 0});
  scroll_->setDelegate(follower_);
  addSubview(scroll_);
  // Added after the scroll view and outside it, so the lines stay on top and still while rows
  // move.
  addBand();
}

PickerView::~PickerView() { follower_->forget(); }

// Two hairlines mark the band that holds the selected row.
void PickerView::addBand() {
  for (const double y : {bandInset(), bandInset() + kRowHeight}) {
    auto line = std::make_shared<View>(Rect{0, y - 0.5, frame().width(), 1});
    line->setBackgroundColor(Color::rgb(190, 190, 190));
    line->setUserInteractionEnabled(false);
    addSubview(line);
  }
}

double PickerView::bandInset() const { return std::max(0.0, (frame().height() - kRowHeight) / 2); }

// The offset that puts a row in the band. With rows 44 high in a picker of 216, the inset is 86:
// row 0 sits at -86 and row 2 at 2.
double PickerView::offsetOfRow(int row) const { return row * kRowHeight - bandInset(); }

void PickerView::reloadAllComponents() {
  auto source = dataSource_.lock();
  // A data source that is gone counts as having no rows.
  const int count = source ? std::max(0, source->numberOfRowsInPickerView(*this)) : 0;
  while (static_cast<int>(rows_.size()) > count) {
    rows_.back()->removeFromSuperview();
    rows_.pop_back();
  }
  for (int row = 0; row < count; ++row) {
    auto holder = rowHolder(row);
    auto old = holder->subviews().empty() ? nullptr : holder->subviews().front();
    auto shown = source->pickerViewForRow(*this, row, old);
    // When the source hands back the old view it stays in place; otherwise the old one makes way,
    // and null leaves the row empty.
    if (shown != old) {
      if (old) old->removeFromSuperview();
      if (shown) holder->addSubview(shown);
    }
    if (shown) shown->setFrame(holder->bounds());
  }
  scroll_->setContentSize({frame().width(), count * kRowHeight});
  // Keeps the selection where it can: with row 7 selected, a reload to 5 rows selects row 4. A
  // first load selects row 0, and no rows gives -1.
  selectRow(count == 0 ? -1 : std::max(selectedRow_, 0), false);
}

std::shared_ptr<View> PickerView::rowHolder(int row) {
  // Rows must be asked for in rising order, as a new holder is appended and its index has to match
  // its position.
  if (row < static_cast<int>(rows_.size())) return rows_[static_cast<std::size_t>(row)];
  auto holder = std::make_shared<View>(Rect{0, row * kRowHeight, frame().width(), kRowHeight});
  holder->setBackgroundColor(Color::clearColor());
  holder->setTapAction([this, row] { choose(row); });
  scroll_->addSubview(holder);
  rows_.push_back(holder);
  return holder;
}

std::shared_ptr<View> PickerView::viewForRow(int row) const {
  if (row < 0 || row >= numberOfRows()) return nullptr;
  const auto& holder = rows_[static_cast<std::size_t>(row)];
  return holder->subviews().empty() ? nullptr : holder->subviews().front();
}

void PickerView::selectRow(int row, bool animated) {
  if (rows_.empty()) {
    selectedRow_ = -1;
    return;
  }
  selectedRow_ = std::clamp(row, 0, numberOfRows() - 1);
  scroll_->setContentOffset({0, offsetOfRow(selectedRow_)}, animated);
}

void PickerView::settle() {
  if (rows_.empty()) return;
  // The reverse of offsetOfRow, rounded: with rows of 44 and inset 86, offset 20 gives 106 / 44,
  // about 2.4, so row 2. Results beyond the ends are clamped in selectRow.
  choose(static_cast<int>(std::lround((scroll_->contentOffset().y + bandInset()) / kRowHeight)));
}

// Snaps to the row, telling the delegate when the selection changed.
void PickerView::choose(int row) {
  const int before = selectedRow_;
  // Runs even for the row already selected, so a small drag still slides back into the band.
  selectRow(row, true);
  // Compared after clamping, so pulling past the last row while it is selected reports nothing.
  if (selectedRow_ != before)
    if (auto delegate = delegate_.lock()) delegate->pickerViewDidSelectRow(*this, selectedRow_);
}

}  // namespace ui
