/*
 * Checks the rules for a feedback message as pure text functions, without a page: trimming,
 * blankness and the limit of 100 characters on edits. The tables pair inputs with expected
 * results, and each failure prints its text or case name.
 */
#include <gtest/gtest.h>

#include <string>

#include "FeedbackMessageRules.h"
#include "ui/Utf8.h"

namespace {

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// An empty range after the last character, so a replacement there is appended. The position counts
// characters, not bytes.
ui::TextRange atEnd(const std::string& text) { return {ui::Utf8::length(text), 0}; }

TEST(FeedbackMessageRulesTest, TrimsBlanksAndTabsButNotLineBreaks) {
  struct Case {
    std::string text;
    std::string trimmed;
  };
  // The broken-text literals are split after \xFF because "a" is itself a hex digit and would be
  // read as part of the escape.
  const Case cases[] = {
      {"  意见 ", "意见"},
      {"\u3000\t意 见\u00A0", "意 见"},        // full-width, tab and no-break blanks
      {"\n意见\n", "\n意见\n"},                // line breaks are kept
      {"\u2003 \u202F", ""},                   // only blanks
      {"", ""},
      {"\xFF" "a\xFF", "\xFF" "a\xFF"},        // a broken text is walked, not thrown out
  };
  for (const auto& c : cases) EXPECT_EQ(FeedbackMessageRules::trimmed(c.text), c.trimmed) << c.text;
}

TEST(FeedbackMessageRulesTest, AMessageOfBlanksAndLineBreaksIsBlank) {
  // Line breaks count as blank here although trimming keeps them: "\n\n" is blank, yet trimmed()
  // would not empty it.
  for (const std::string text : {"", "   ", "\u3000\u3000", "\n\n", " \t\r\n\u3000", "\u2028"})
    EXPECT_TRUE(FeedbackMessageRules::isBlank(text)) << text;
  for (const std::string text : {"a", " \n好\n ", "。"}) EXPECT_FALSE(FeedbackMessageRules::isBlank(text)) << text;
}

TEST(FeedbackMessageRulesTest, TheLimitHoldsForTheResultingTextPastesIncluded) {
  const std::string ninetyNine = repeated("字", 99);
  const std::string hundred = repeated("字", 100);
  struct Case {
    const char* what;
    std::string current;
    ui::TextRange range;
    std::string replacement;
    bool allowed;
  };
  // The trimmed result is what counts: two blanks, 100 characters and one more blank make 103, but
  // 100 after trimming. A replaced range is taken off first, so 100 - 1 + 2 = 101 is refused. Over
  // the limit, a change from 120 to 119 is allowed and one to 121 is not.
  const Case cases[] = {
      {"the hundredth character", ninetyNine, atEnd(ninetyNine), "字", true},
      {"one past the limit", hundred, atEnd(hundred), "字", false},
      {"outer blanks are not counted", "  " + hundred, atEnd("  " + hundred), " ", true},
      {"a deletion at the limit", hundred, {99, 1}, "", true},
      {"a paste into a short text that would pass the limit", "短", {1, 0}, repeated("长", 100), false},
      {"a paste that fits", "短", {1, 0}, repeated("长", 99), true},
      {"one character replaced by a long paste", hundred, {0, 1}, "两个", false},
      {"a prefilled text over the limit may shrink", repeated("字", 120), {0, 1}, "", true},
      {"nor grow", repeated("字", 120), {0, 0}, "字", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FeedbackMessageRules::allowsChange(c.current, c.range, c.replacement), c.allowed) << c.what;
}

}  // namespace
