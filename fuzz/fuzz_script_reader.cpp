// The headless runner's scripts: any text either gives commands or a
// ScriptError naming a line of the text; nothing else may escape.
#include "ScriptError.h"
#include "ScriptParser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  const int lines = static_cast<int>(std::count(script.begin(), script.end(), '\n')) + 1;
  try {
    int previous = 0;
    for (const auto& command : script::ScriptParser::parse(script)) {
      if (command.line <= previous || command.line > lines) std::abort();
      previous = command.line;
    }
  } catch (const script::ScriptError& error) {
    if (error.line() < 1 || error.line() > lines) std::abort();
  }
  return 0;
}
