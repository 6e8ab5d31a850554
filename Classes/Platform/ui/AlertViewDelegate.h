#pragma once

namespace ui {

class AlertView;

// Callbacks of an alert by button index.
class AlertViewDelegate {
 public:
  virtual ~AlertViewDelegate() = default;
  virtual void clickedButtonAtIndex(AlertView&, int) {}
  virtual void willDismissWithButtonIndex(AlertView&, int) {}
  virtual void didDismissWithButtonIndex(AlertView&, int) {}
};

}  // namespace ui
