#pragma once

#include <cstddef>
#include <string>

#include "ui/TextRange.h"

// The rules both feedback forms apply to the rider's message. White space
// here is every blank of Unicode category Zs (the ordinary and the
// full-width blank among them) and the tab; line breaks are not, so a
// message keeps its inner and outer line breaks when it is counted.
class FeedbackMessageRules {
 public:
  // The most characters a message may hold, outer white space not counted.
  static constexpr std::size_t kMaxLength = 100;

  // The text without white space at either end.
  static std::string trimmed(const std::string& text);
  // Characters of the text once trimmed.
  static std::size_t countedLength(const std::string& text);
  // Nothing to send: only white space and line breaks, or nothing at all.
  static bool isBlank(const std::string& text);
  // A keystroke or paste that replaces the range of the current text with
  // the replacement: accepted when the resulting text stays within the
  // limit, or when it is no longer than the text was (a deletion always
  // works, even in a prefilled text over the limit). A lone line break is
  // not text: the forms take it as the keyboard's Done key.
  static bool allowsChange(const std::string& current, ui::TextRange range, const std::string& replacement);
  static bool isLineBreak(const std::string& replacement);
  // The current text with the range replaced (ranges count characters).
  static std::string applied(const std::string& current, ui::TextRange range, const std::string& replacement);
};
