#pragma once

#include "ui/TextFieldDelegate.h"

namespace ui {
class Button;
}

// The page that lays the nearby category panel over itself handles all of
// the panel's controls: the radius button, the search button and the six
// category buttons (told apart by their titles), and, as the keyword
// field's delegate, its editing. A page with text fields of its own answers
// them through the same delegate operations.
class NearbyCategoryPanelHost : public ui::TextFieldDelegate {
 public:
  virtual void myPlaceFanweiPressed(ui::Button& sender) = 0;
  virtual void zhouBianBtnPressed(ui::Button& sender) = 0;
};
