#pragma once

#include "Value.h"

#include <map>
#include <optional>
#include <string>

namespace script {

// One line of a driving script, as the parser read it.
struct ScriptCommand {
  enum class Kind {
    TapTag,
    TapText,
    Type,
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
    Dump,
    Shot,
    PullDown,
    PullUp,
  };

  Kind kind = Kind::Back;
  int line = 0;
  // The line as written (without surrounding blanks), for reports.
  std::string source;
  std::optional<int> tag;
  int section = 0;
  int row = 0;
  // The text to find, type or expect; the button title; the file; the page class.
  std::string text;
  double seconds = 0;
  // The inputs of a page to open, by setter key.
  std::map<std::string, Json> inputs;
};

}  // namespace script
