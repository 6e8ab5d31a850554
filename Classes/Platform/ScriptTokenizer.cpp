/*
 * Cuts one script line into tokens with a single cursor, at_, that only moves forward over a
 * borrowed view of the line. split builds a tokenizer for that one call, and run alternates
 * between skipping blanks and reading a word until the line or its content ends. Each reader
 * leaves at_ just past what it consumed, and the next step relies on that.
 */
#include "ScriptTokenizer.h"

#include "ScriptError.h"

namespace script {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::vector<ScriptToken> ScriptTokenizer::split(std::string_view line, int lineNumber) {
  return ScriptTokenizer(line, lineNumber).run();
}

std::vector<ScriptToken> ScriptTokenizer::run() {
  std::vector<ScriptToken> tokens;
  // '#' is tested only where a word would begin, so a#b stays one word.
  for (skipBlanks(); at_ < line_.size() && line_[at_] != '#'; skipBlanks()) {
    tokens.push_back(readWord());
  }
  return tokens;
}

bool ScriptTokenizer::atBlank() const { return at_ >= line_.size() || isBlank(line_[at_]); }

void ScriptTokenizer::skipBlanks() {
  while (at_ < line_.size() && isBlank(line_[at_])) ++at_;
}

// Needs at_ on a character that is not blank, as the loop in run ensures; line_[at_] is read
// without a bounds check.
ScriptToken ScriptTokenizer::readWord() {
  ScriptToken token;
  if (line_[at_] == '"') {
    token.value = readQuoted();
    token.quoted = true;
    return token;
  }
  std::string first = readBare(true);
  if (at_ < line_.size() && line_[at_] == '=') {
    ++at_;
    if (first.empty()) throw ScriptError(lineNumber_, "a key is missing before '='");
    token.key = std::move(first);
    if (at_ < line_.size() && line_[at_] == '"') {
      token.value = readQuoted();
      token.quoted = true;
    } else {
      // Only the first '=' splits: a=b=c gives key a and value b=c, and a= gives an empty value.
      token.value = readBare(false);
    }
    return token;
  }
  token.value = std::move(first);
  return token;
}

std::string ScriptTokenizer::readBare(bool stopAtEquals) {
  std::string word;
  while (!atBlank()) {
    const char c = line_[at_];
    if (c == '"') throw ScriptError(lineNumber_, "a quote inside a word: put the whole text in quotes");
    if (c == '=' && stopAtEquals) break;
    word.push_back(c);
    ++at_;
  }
  return word;
}

std::string ScriptTokenizer::readQuoted() {
  ++at_;  // the opening quote
  std::string text;
  for (;;) {
    if (at_ >= line_.size()) throw ScriptError(lineNumber_, "the quoted text is not closed");
    const char c = line_[at_++];
    if (c == '"') break;
    if (c != '\\') {
      text.push_back(c);
      continue;
    }
    // A backslash may be the last character of the line, so the end is checked again before the
    // escaped one is read.
    if (at_ >= line_.size()) throw ScriptError(lineNumber_, "the quoted text is not closed");
    const char escaped = line_[at_++];
    if (escaped == 'n') {
      text.push_back('\n');
      continue;
    }
    if (escaped != '"' && escaped != '\\') {
      throw ScriptError(lineNumber_, std::string("unknown escape \\") + escaped + " (only \\\", \\\\ and \\n)");
    }
    text.push_back(escaped);
  }
  if (!atBlank()) throw ScriptError(lineNumber_, "text right after a closing quote: leave a blank");
  return text;
}

}  // namespace script
