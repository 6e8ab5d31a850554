/*
 * Judges the message as plain text, without touching a view: a proposed edit is applied to a copy,
 * and the result is then measured. Ranges and limits count characters while std::string counts
 * bytes, so ui::Utf8 converts between the two.
 */
#include "FeedbackMessageRules.h"

#include "ui/Utf8.h"

namespace {

bool isLineBreakCharacter(char32_t c) {
  return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string FeedbackMessageRules::trimmed(const std::string& text) { return ui::Utf8::trimmedBlanks(text); }

std::size_t FeedbackMessageRules::countedLength(const std::string& text) { return ui::Utf8::length(trimmed(text)); }

bool FeedbackMessageRules::isBlank(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, next] = ui::Utf8::decodeAt(text, at);
    if (!ui::Utf8::isBlank(code) && !isLineBreakCharacter(code)) return false;
    at = next;
  }
  return true;
}

bool FeedbackMessageRules::isLineBreak(const std::string& replacement) { return replacement == "\n"; }

// Replacing the range {1, 1} of "国国a" with "b" gives byte offsets 3 and 6, so three bytes are cut
// and "国ba" remains.
std::string FeedbackMessageRules::applied(const std::string& current, ui::TextRange range,
                                          const std::string& replacement) {
  const std::size_t from = ui::Utf8::byteOffset(current, range.location);
  const std::size_t to = ui::Utf8::byteOffset(current, range.location + range.length);
  std::string result = current;
  result.replace(from, to - from, replacement);
  return result;
}

bool FeedbackMessageRules::allowsChange(const std::string& current, ui::TextRange range,
                                        const std::string& replacement) {
  const std::string result = applied(current, range, replacement);
  // With 120 non-blank characters prefilled, deleting one leaves 119, over the limit but shorter
  // than before, so it passes; typing one more makes 121 and is refused.
  return countedLength(result) <= kMaxLength || ui::Utf8::length(result) <= ui::Utf8::length(current);
}
