/*
 * Shows a scrolling column of buttons, one per text, and keeps a single index as the choice. Taps
 * and outside callers both go through selectRow, which stores the index and recolours the buttons.
 * reportChoice hands the stored index to the callback.
 */
#include "ui/ListPickerSheet.h"

#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace ui {

std::shared_ptr<ListPickerSheet> ListPickerSheet::make(std::string title, std::vector<std::string> rows,
                                                       std::function<void(int)> onDone) {
  // The constructor is protected, which std::make_shared could not call.
  return std::shared_ptr<ListPickerSheet>(new ListPickerSheet(std::move(title), std::move(rows), std::move(onDone)));
}

ListPickerSheet::ListPickerSheet(std::string title, std::vector<std::string> rows, std::function<void(int)> onDone)
    : PickerSheet(std::move(title)), rows_(std::move(rows)), onDone_(std::move(onDone)) {}

void ListPickerSheet::selectRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  selected_ = row;
  showSelection();
}

void ListPickerSheet::buildPicker() {
  list_ = std::make_shared<ScrollView>(pickerArea());
  list_->setContentSize({pickerArea().width(), kRowHeight * static_cast<double>(rows_.size())});
  addSubview(list_);
  // The sheet owns the row buttons, so a strong pointer in their actions would form a cycle and
  // keep the sheet alive.
  std::weak_ptr<View> weak = shared_from_this();
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    // Row 2 stands at y = 80 and carries tag 9202.
    auto row = std::make_shared<Button>(Rect{0, kRowHeight * static_cast<double>(index), list_->bounds().width(), kRowHeight});
    row->setTitle(rows_[index]);
    row->setTag(kFirstRowTag + static_cast<int>(index));
    row->addAction([weak, index](Control&) {
      if (auto sheet = std::static_pointer_cast<ListPickerSheet>(weak.lock())) sheet->selectRow(static_cast<int>(index));
    });
    list_->addSubview(row);
    rowButtons_.push_back(row);
  }
  showSelection();
}

// A row chosen before buildPicker has made the buttons is only stored here; the call that ends
// buildPicker then shows it.
void ListPickerSheet::showSelection() {
  for (std::size_t index = 0; index < rowButtons_.size(); ++index) {
    const bool chosen = static_cast<int>(index) == selected_;
    rowButtons_[index]->setBackgroundColor(chosen ? Color::rgb(210, 228, 252) : Color::clearColor());
    rowButtons_[index]->setTitleColor(chosen ? Color::blackColor() : Color::darkGrayColor());
  }
}

void ListPickerSheet::reportChoice() {
  // selected_ is 0 even when there are no rows, so the empty case must be stopped here.
  if (rows_.empty() || !onDone_) return;
  onDone_(selected_);
}

}  // namespace ui
