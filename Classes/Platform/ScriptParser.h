#pragma once

#include "ScriptCommand.h"

#include <optional>
#include <string_view>
#include <vector>

namespace script {

class ScriptArguments;

// Reads the script language of the headless runner: one command per line,
// '#' comments, texts in double quotes. Errors are ScriptError exceptions
// carrying the line number.
class ScriptParser {
 public:
  // The command of one line; nothing for a blank or comment line.
  static std::optional<ScriptCommand> parseLine(std::string_view line, int lineNumber);
  // Every command of a script, lines numbered from 1; the first bad line throws.
  static std::vector<ScriptCommand> parse(std::string_view script);

 private:
  static ScriptCommand read(const std::string& name, ScriptArguments& arguments);
  static ScriptCommand readTap(ScriptArguments& arguments);
  static ScriptCommand readExpect(ScriptArguments& arguments);
  static ScriptCommand readOpen(ScriptArguments& arguments);
};

}  // namespace script
