/*
 * Holds the words of one script command and hands them out by key or by position, converting each
 * on the way. A word that is taken leaves an empty slot, so finish() can recognise what no reader
 * asked for. Readers therefore take everything they understand first, and finish() comes last.
 * Problems go through fail(), which throws with the line number and the command's name.
 */
#include "ScriptArguments.h"

#include "ScriptError.h"

#include <charconv>
#include <cmath>
#include <set>

namespace script {

ScriptArguments::ScriptArguments(std::string command, int lineNumber, std::vector<ScriptToken> tokens)
    : command_(std::move(command)), line_(lineNumber) {
  std::set<std::string> keys;
  for (auto& token : tokens) {
    // Refusing duplicates here lets take() stop at the first match without hiding a second value.
    if (token.key && !keys.insert(*token.key).second) fail(*token.key + "= is given twice");
    tokens_.emplace_back(std::move(token));
  }
}

// It never returns, which is why callers may dereference an optional right after a check that ends
// in fail().
void ScriptArguments::fail(const std::string& reason) const { throw ScriptError(line_, command_ + ": " + reason); }

bool ScriptArguments::has(const std::string& key) const {
  for (const auto& token : tokens_) {
    if (token && token->key == key) return true;
  }
  return false;
}

std::optional<ScriptToken> ScriptArguments::take(const std::string& key) {
  for (auto& token : tokens_) {
    if (token && token->key == key) {
      auto taken = std::move(token);
      // Moving out of an optional leaves it engaged, so the slot has to be reset to count as
      // taken.
      token.reset();
      return taken;
    }
  }
  return std::nullopt;
}

std::optional<ScriptToken> ScriptArguments::takePositional() {
  for (auto& token : tokens_) {
    // Words with a key are passed over, so a positional word may stand before, between or after
    // them.
    if (token && !token->key) {
      auto taken = std::move(token);
      token.reset();
      return taken;
    }
  }
  return std::nullopt;
}

int ScriptArguments::toInteger(const std::string& key, const std::string& value) const {
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  // The whole value must be used up: 12x stops at the x and fails, as does a number too large for
  // an int. A minus sign is accepted, so callers check the range themselves.
  if (value.empty() || error != std::errc() || stop != end) fail(key + "= needs a whole number, not \"" + value + "\"");
  return number;
}

int ScriptArguments::integer(const std::string& key) {
  auto number = optionalInteger(key);
  if (!number) fail(key + "=N is missing");
  return *number;
}

std::optional<int> ScriptArguments::optionalInteger(const std::string& key) {
  auto token = take(key);
  if (!token) return std::nullopt;
  // Quotes mark a text, so tag="5" is refused although its content is a number.
  if (token->quoted) fail(key + "= takes a number without quotes");
  return toInteger(key, token->value);
}

std::optional<double> ScriptArguments::toNumber(std::string_view value) {
  double number = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  // from_chars also reads words such as inf and nan, which the finite check turns away.
  if (value.empty() || error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<double> ScriptArguments::optionalNumber(const std::string& key) {
  auto token = take(key);
  if (!token) return std::nullopt;
  auto number = token->quoted ? std::nullopt : toNumber(token->value);
  if (!number) fail(key + "= needs a number, not \"" + token->value + "\"");
  return number;
}

std::optional<ui::Point> ScriptArguments::optionalPoint(const std::string& key) {
  auto token = take(key);
  if (!token) return std::nullopt;
  const std::string_view value = token->value;
  const auto comma = value.find(',');
  std::optional<double> x;
  std::optional<double> y;
  if (!token->quoted && comma != std::string_view::npos) {
    x = toNumber(value.substr(0, comma));
    // Everything after the first comma must be one number: 3,4 gives (3, 4), while 3,4,5 fails on
    // the remainder 4,5.
    y = toNumber(value.substr(comma + 1));
  }
  if (!x || !y) fail(key + "= needs two numbers X,Y, not \"" + token->value + "\"");
  return ui::Point{*x, *y};
}

ui::Point ScriptArguments::point(const std::string& key) {
  auto point = optionalPoint(key);
  if (!point) fail(key + "=X,Y is missing");
  return *point;
}

std::string ScriptArguments::text(const std::string& key) {
  auto token = take(key);
  if (!token) fail(key + "=\"...\" is missing");
  if (!token->quoted) fail(key + "= takes a text in double quotes");
  // An empty text is refused here, while positionalText() lets one through.
  if (token->value.empty()) fail(key + "= takes a text that is not empty");
  return token->value;
}

std::string ScriptArguments::positionalText(const std::string& what) {
  auto token = takePositional();
  if (!token) fail(what + " in double quotes is missing");
  if (!token->quoted) fail(what + " must be in double quotes");
  return token->value;
}

std::string ScriptArguments::positionalWord(const std::string& what) {
  auto token = takePositional();
  // Quoted and bare words are both accepted, so a name with blanks can be given in quotes.
  if (!token || token->value.empty()) fail(what + " is missing");
  return token->value;
}

double ScriptArguments::positionalSeconds(const std::string& what) {
  auto token = takePositional();
  if (!token) fail(what + " is missing");
  const auto seconds = token->quoted ? std::nullopt : toNumber(token->value);
  // A missing conversion covers quoted, malformed and non-finite values alike.
  if (!seconds || *seconds < 0) fail(what + " must be a number of seconds (0 or more), not \"" + token->value + "\"");
  return *seconds;
}

std::vector<std::pair<std::string, Json>> ScriptArguments::remainingValues() {
  std::vector<std::pair<std::string, Json>> values;
  for (auto& token : tokens_) {
    // Words without a key stay in place, for finish() to reject if nobody takes them.
    if (!token || !token->key) continue;
    if (token->quoted) {
      values.emplace_back(*token->key, token->value);
    } else {
      // A bare value is read as JSON without exceptions: count=3 gives a number and on=true a
      // boolean, whereas name=abc does not parse and is refused, as are lists and records.
      const Json scalar = Json::parse(token->value, nullptr, false);
      if (scalar.is_discarded() || scalar.is_structured() || scalar.is_string()) {
        fail(*token->key + "= takes a text in double quotes, a number, true, false or null");
      }
      values.emplace_back(*token->key, scalar);
    }
    token.reset();
  }
  return values;
}

void ScriptArguments::finish() const {
  for (const auto& token : tokens_) {
    if (!token) continue;
    // The first word left over is the one reported.
    if (token->key) fail("unexpected " + *token->key + "=");
    fail("unexpected \"" + token->value + "\"");
  }
}

}  // namespace script
