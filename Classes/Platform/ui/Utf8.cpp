/*
 * Walks UTF-8 text by character, treating each byte that is not a continuation byte as the start
 * of one. Decoding, counting and trimming work in byte offsets and rely on nextBoundary to step
 * forward.
 */
#include "ui/Utf8.h"

#include <algorithm>

namespace ui {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8::length(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    if (!isContinuation(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

// An index past the last character gives the text's size.
std::size_t Utf8::byteOffset(const std::string& text, std::size_t characterIndex) {
  std::size_t byte = 0;
  for (std::size_t i = 0; i < characterIndex && byte < text.size(); ++i) byte = nextBoundary(text, byte);
  return byte;
}

std::size_t Utf8::nextBoundary(const std::string& text, std::size_t byte) {
  if (byte >= text.size()) return text.size();
  ++byte;
  while (byte < text.size() && isContinuation(static_cast<unsigned char>(text[byte]))) ++byte;
  return byte;
}

// The offset must lie inside the text. The mask strips the length bits from the lead byte: for C3
// A9 it is 0x1F, leaving 3, and 3 << 6 | 0x29 gives 0xE9. A high byte without continuation bytes
// is returned as its own value.
std::pair<char32_t, std::size_t> Utf8::decodeAt(const std::string& text, std::size_t byte) {
  const auto lead = static_cast<unsigned char>(text[byte]);
  const std::size_t next = nextBoundary(text, byte);
  if (lead < 0x80 || next - byte < 2) return {lead, next};
  const int extra = static_cast<int>(next - byte) - 1;
  char32_t code = lead & (0x3F >> extra);
  for (std::size_t at = byte + 1; at < next; ++at) code = (code << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
  return {code, next};
}

std::size_t Utf8::utf16Length(const std::string& text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, next] = decodeAt(text, at);
    // Code points above 0xFFFF take a surrogate pair in UTF-16.
    units += code > 0xFFFF ? 2 : 1;
    at = next;
  }
  return units;
}

bool Utf8::isBlank(char32_t c) {
  return c == U'\t' || c == U' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

std::string Utf8::trimmedBlanks(const std::string& text) {
  // These starting values cross over, so a text that is empty or all blanks yields an empty
  // string. Blanks between other characters are kept.
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, next] = decodeAt(text, at);
    if (!isBlank(code)) {
      begin = std::min(begin, at);
      end = next;
    }
    at = next;
  }
  return begin < end ? text.substr(begin, end - begin) : std::string();
}

}  // namespace ui
