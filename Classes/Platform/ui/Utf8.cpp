#include "ui/Utf8.h"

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

}  // namespace ui
