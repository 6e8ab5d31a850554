#pragma once

#include <string>

namespace script {

// Why a script stopped: the line, the command as written and the reason.
struct ScriptFailure {
  int line = 0;
  std::string source;
  std::string reason;

  std::string message() const { return "line " + std::to_string(line) + ": " + source + ": " + reason; }
};

}  // namespace script
