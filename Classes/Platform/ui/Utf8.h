#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace ui {

// Character (code point) counting and slicing of UTF-8 texts.
class Utf8 {
 public:
  static std::size_t length(const std::string& text);
  // How many UTF-16 code units the text takes (two for a character beyond
  // the basic plane), as the phone platforms count a field's length.
  static std::size_t utf16Length(const std::string& text);
  // The byte offset of the character at the index (the text's size past the end).
  static std::size_t byteOffset(const std::string& text, std::size_t characterIndex);
  // The byte offset just past the character that starts at the byte.
  static std::size_t nextBoundary(const std::string& text, std::size_t byte);
  // The character that starts at the byte and where the next one begins. A
  // malformed byte reads as itself, so that a broken text is still walked
  // to its end.
  static std::pair<char32_t, std::size_t> decodeAt(const std::string& text, std::size_t byte);
  // A blank: the tab or a space character of Unicode category Zs (the
  // ordinary, the no-break and the ideographic space among them). Line
  // breaks are not blanks.
  static bool isBlank(char32_t character);
  // The text without blanks at either end.
  static std::string trimmedBlanks(const std::string& text);
};

}  // namespace ui
