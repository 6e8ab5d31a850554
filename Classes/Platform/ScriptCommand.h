#pragma once

#include "Coordinate2D.h"
#include "Point.h"
#include "Value.h"

#include <map>
#include <optional>
#include <string>

namespace script {

// One line of a driving script, as the parser read it.
struct ScriptCommand {
  // How long `wait-for` waits at the most unless told: long enough for a
  // slow machine, since a condition that holds ends the wait at once.
  static constexpr double kWaitForSeconds = 60;

  enum class Kind {
    TapTag,
    TapText,
    TapPoint,
    Type,
    Clear,
    Return,
    Row,
    Header,
    Alert,
    ExpectAlert,
    ExpectText,
    ExpectNotText,
    ExpectToast,
    ExpectTitle,
    ExpectNotification,
    ExpectSound,
    Open,
    Back,
    Home,
    Background,
    Foreground,
    Wait,
    WaitFor,
    WaitForNot,
    WaitForNotification,
    Dump,
    Shot,
    PullDown,
    PullUp,
    Drag,
    Pinch,
    LongPress,
    OpenNotification,
    Voice,
    Scan,
    Location,
  };

  Kind kind = Kind::Back;
  int line = 0;
  // The line as written (without surrounding blanks), for reports.
  std::string source;
  std::optional<int> tag;
  int section = 0;
  int row = 0;
  // Where a tap or gesture is made, in window points, when not on a tagged view.
  std::optional<ui::Point> point;
  // How far a drag moves.
  ui::Point by;
  // What a pinch scales by.
  double scale = 1;
  // The text to find, type or expect; the button title; the file; the page
  // class; the notification's text; what was said to the voice dialog; the
  // picture shown to the scanner.
  std::string text;
  // How long to wait (for `wait-for`: at the most), or how long a gesture
  // takes (nothing: its usual time).
  double seconds = 0;
  std::optional<double> duration;
  // The inputs of a page to open, by setter key.
  std::map<std::string, Json> inputs;
  // Where `location` puts the device.
  Coordinate2D position;
};

}  // namespace script
