#pragma once

#include <cstddef>
#include <string>

namespace ui {

// Character (code point) counting and slicing of UTF-8 texts.
class Utf8 {
 public:
  static std::size_t length(const std::string& text);
  // The byte offset of the character at the index (the text's size past the end).
  static std::size_t byteOffset(const std::string& text, std::size_t characterIndex);
  // The byte offset just past the character that starts at the byte.
  static std::size_t nextBoundary(const std::string& text, std::size_t byte);
};

}  // namespace ui
