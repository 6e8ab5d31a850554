#pragma once

namespace ui {

class TextField;

// The on-screen keyboard as the pages hear of it: it comes up when a text
// field starts editing and goes when no field edits any more. Each change
// is posted on the default notification centre with the keyboard's height
// in the user info ("height"), so a page can keep its fields above it.
class Keyboard {
 public:
  static constexpr const char* kDidShowNotification = "KeyboardDidShowNotification";
  static constexpr const char* kWillHideNotification = "KeyboardWillHideNotification";
  static constexpr double kHeight = 216;

  static void fieldBeganEditing(const TextField& field);
  static void fieldEndedEditing(const TextField& field);
};

}  // namespace ui
