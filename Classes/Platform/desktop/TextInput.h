#pragma once

#include <string>

namespace desktop {

// Keyboard input for the text field being edited: committed text (typed
// or from an input method) goes in one character at a time, so each
// keystroke asks the field's delegate and fires its hooks as on a phone.
// Each call tells whether a field was there to take it.
class TextInput {
 public:
  static bool insertText(const std::string& text);
  static bool deleteBackward();
  static bool pressReturn();
};

}  // namespace desktop
