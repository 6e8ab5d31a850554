#pragma once

#include <memory>

namespace ui {

class PickerView;
class View;

// What a picker shows: how many rows, and the view of each. The picker
// offers back a view that the row showed before (so a row keeps the
// settings it was given and only takes its new content), or null.
class PickerViewDataSource {
 public:
  virtual ~PickerViewDataSource() = default;
  virtual int numberOfRowsInPickerView(PickerView& picker) = 0;
  virtual std::shared_ptr<View> pickerViewForRow(PickerView& picker, int row, std::shared_ptr<View> reusingView) = 0;
};

}  // namespace ui
