#pragma once

#include "ui/ViewController.h"

namespace ui {
class Button;
}

// A page that wears the application's frame: the bar builders of
// NavigationBars send its buttons here. Pages override what they do
// differently.
class FramedPage : public ui::ViewController {
 public:
  // Back button: pops the page, animated.
  virtual void goBack();
  // Home button: pops to the root of the stack (the home page), animated,
  // then tells the application delegate.
  virtual void goIndex();
  // Back button of the older image bars.
  virtual void buttonPressed(ui::Button&) {}
  // Right-menu button: asks the side-menu container for its right menu.
  virtual void showRightMenu();
};
