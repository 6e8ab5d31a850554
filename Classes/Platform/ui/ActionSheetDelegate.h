#pragma once

namespace ui {

class ActionSheet;

// Callbacks of an action sheet by button index.
class ActionSheetDelegate {
 public:
  virtual ~ActionSheetDelegate() = default;
  virtual void clickedButtonAtIndex(ActionSheet&, int) {}
  virtual void willDismissWithButtonIndex(ActionSheet&, int) {}
  virtual void didDismissWithButtonIndex(ActionSheet&, int) {}
};

}  // namespace ui
