#pragma once

#include "Point.h"
#include "ScriptToken.h"
#include "Value.h"

#include <optional>
#include <string>
#include <vector>

namespace script {

// The words after a command's name, taken one by one by the command's
// reader. Each accessor throws ScriptError naming the command when the
// word is missing or malformed; finish() rejects whatever was not taken.
class ScriptArguments {
 public:
  ScriptArguments(std::string command, int lineNumber, std::vector<ScriptToken> tokens);

  const std::string& command() const { return command_; }
  bool has(const std::string& key) const;
  // key=N
  int integer(const std::string& key);
  std::optional<int> optionalInteger(const std::string& key);
  // key=N.N
  std::optional<double> optionalNumber(const std::string& key);
  // key=X,Y
  std::optional<ui::Point> optionalPoint(const std::string& key);
  ui::Point point(const std::string& key);
  // key="text"
  std::string text(const std::string& key);
  // The next word without a key: a quoted text; a bare word or a quoted one;
  // a number of at least 0.
  std::string positionalText(const std::string& what);
  std::string positionalWord(const std::string& what);
  double positionalSeconds(const std::string& what);
  // Every remaining key=value, in order (for page inputs): a quoted value
  // is a text, a bare one a number, true, false or null.
  std::vector<std::pair<std::string, Json>> remainingValues();
  // No word may be left over.
  void finish() const;
  [[noreturn]] void fail(const std::string& reason) const;

 private:
  std::optional<ScriptToken> take(const std::string& key);
  std::optional<ScriptToken> takePositional();
  int toInteger(const std::string& key, const std::string& value) const;
  static std::optional<double> toNumber(std::string_view value);

  std::string command_;
  int line_;
  std::vector<std::optional<ScriptToken>> tokens_;
};

}  // namespace script
