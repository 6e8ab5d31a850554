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

  // The word that ends an action whose requests are not waited for.
  static constexpr const char* kNoWait = "nowait";

  // Whether the command acts as the rider does (a tap, a gesture, a page
  // opened), after which the runner lets the application finish its work;
  // checks, dumps, shots and waits are not actions.
  bool isAction() const {
    switch (kind) {
      case Kind::ExpectAlert:
      case Kind::ExpectText:
      case Kind::ExpectNotText:
      case Kind::ExpectToast:
      case Kind::ExpectTitle:
      case Kind::ExpectNotification:
      case Kind::ExpectSound:
      case Kind::Dump:
      case Kind::Shot:
      case Kind::Wait:
      case Kind::WaitFor:
      case Kind::WaitForNot:
      case Kind::WaitForNotification: return false;
      default: return true;
    }
  }

  // Whether the command lets the application run for a while: `wait`, and
  // the `wait-for` kinds until their condition holds.
  bool isWait() const {
    return kind == Kind::Wait || kind == Kind::WaitFor || kind == Kind::WaitForNot || kind == Kind::WaitForNotification;
  }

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
  // An action written with `nowait`: the runner lets posted work run but
  // does not wait for requests in flight, so what follows sees what a
  // rider sees while a reply is on its way.
  bool waitsForRequests = true;
};

}  // namespace script
