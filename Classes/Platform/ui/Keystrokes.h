#pragma once

#include <functional>
#include <string>

namespace ui {

// Keys pressed on the keyboard of the text field being edited: the one road
// for the window's keyboard and the script driver, so both fire the same
// hooks. Typed text goes in one character at a time, a line break ("\n")
// being one keystroke like any other; each keystroke asks the field's
// delegate and fires its hooks, as on a phone. Each call tells whether a
// field was being edited to take it.
class Keystrokes {
 public:
  // afterEach runs after every keystroke (the driver lets posted work run).
  static bool type(const std::string& text, const std::function<void()>& afterEach = {});
  static bool deleteBackward();
  // Deletes the field's text keystroke by keystroke, as a held delete key
  // does; false when a keystroke deletes nothing (the field refused it).
  static bool deleteAll(const std::function<void()>& afterEach = {});
  static bool pressReturn();
};

}  // namespace ui
