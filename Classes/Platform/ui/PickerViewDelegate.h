#pragma once

namespace ui {

class PickerView;

// News of the rider's choice in a picker.
class PickerViewDelegate {
 public:
  virtual ~PickerViewDelegate() = default;
  // The rider brought another row under the selection band (a drag that
  // came to rest there, or a tap on the row). Selecting from code is not told.
  virtual void pickerViewDidSelectRow(PickerView& picker, int row) = 0;
};

}  // namespace ui
