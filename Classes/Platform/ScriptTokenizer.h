#pragma once

#include "ScriptToken.h"

#include <string_view>
#include <vector>

namespace script {

// Splits a script line into words. Words are separated by blanks; a word
// starting with '#' begins a comment that runs to the end of the line.
// Quoted texts may hold blanks and '#', and the escapes \" and \\. Throws
// ScriptError on bad quoting: an unterminated quote, an unknown escape, a
// quote inside a bare word, or anything glued to a closing quote.
class ScriptTokenizer {
 public:
  static std::vector<ScriptToken> split(std::string_view line, int lineNumber);

 private:
  ScriptTokenizer(std::string_view line, int lineNumber) : line_(line), lineNumber_(lineNumber) {}

  std::vector<ScriptToken> run();
  ScriptToken readWord();
  std::string readQuoted();
  std::string readBare(bool stopAtEquals);
  bool atBlank() const;
  void skipBlanks();

  std::string_view line_;
  int lineNumber_;
  std::size_t at_ = 0;
};

}  // namespace script
