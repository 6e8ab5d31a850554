#include "FeedbackMessageRules.h"

#include <algorithm>
#include <cstdint>

#include "ui/Utf8.h"

namespace {

// One character of a UTF-8 text: its code point and where the next begins.
// A malformed byte reads as itself, so that a broken text is still walked
// to its end.
std::pair<char32_t, std::size_t> decodeAt(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t next = ui::Utf8::nextBoundary(text, at);
  if (lead < 0x80 || next - at < 2) return {lead, next};
  const int extra = static_cast<int>(next - at) - 1;
  char32_t code = lead & (0x3F >> extra);
  for (std::size_t byte = at + 1; byte < next; ++byte)
    code = (code << 6) | (static_cast<unsigned char>(text[byte]) & 0x3F);
  return {code, next};
}

// Category Zs, and the tab.
bool isWhiteSpace(char32_t c) {
  return c == U'\t' || c == U' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

bool isLineBreakCharacter(char32_t c) {
  return c == U'\n' || c == U'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string FeedbackMessageRules::trimmed(const std::string& text) {
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, next] = decodeAt(text, at);
    if (!isWhiteSpace(code)) {
      begin = std::min(begin, at);
      end = next;
    }
    at = next;
  }
  return begin < end ? text.substr(begin, end - begin) : std::string();
}

std::size_t FeedbackMessageRules::countedLength(const std::string& text) { return ui::Utf8::length(trimmed(text)); }

bool FeedbackMessageRules::isBlank(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, next] = decodeAt(text, at);
    if (!isWhiteSpace(code) && !isLineBreakCharacter(code)) return false;
    at = next;
  }
  return true;
}

bool FeedbackMessageRules::isLineBreak(const std::string& replacement) { return replacement == "\n"; }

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
  return countedLength(result) <= kMaxLength || ui::Utf8::length(result) <= ui::Utf8::length(current);
}
