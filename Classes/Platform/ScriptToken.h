#pragma once

#include <optional>
#include <string>

namespace script {

// One word of a script line: a bare word, a quoted text, or key=value where
// the value is a bare word or a quoted text.
struct ScriptToken {
  std::optional<std::string> key;
  std::string value;
  bool quoted = false;
};

}  // namespace script
