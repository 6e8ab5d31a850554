/*
 * Formats and parses local dates from a pattern that tokenize splits into letter runs and literal
 * pieces. Both directions walk the same token list: format turns tokens into text through field,
 * while parse consumes the text from left to right and collects the numbers in a tm. mktime then
 * turns that tm into a time point. Parsing is strict, so a mismatch, an out-of-range number or
 * leftover text gives nothing.
 */
#include "DateFormat.h"

#include <cctype>
#include <ctime>
#include <vector>

namespace {

struct Token {
  char letter = 0;   // 0 for literal text
  int count = 0;
  std::string literal;
};

std::vector<Token> tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'') {
      Token token;
      ++i;
      if (i < pattern.size() && pattern[i] == '\'') {
        token.literal = "'";
        ++i;
      } else {
        // Inside quotes a doubled quote stands for one, so 'o''clock' yields o'clock. An unclosed
        // quote runs to the end of the pattern.
        while (i < pattern.size()) {
          if (pattern[i] == '\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
              token.literal.push_back('\'');
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          token.literal.push_back(pattern[i++]);
        }
      }
      tokens.push_back(token);
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      Token token;
      token.letter = c;
      // The length of the run becomes the count, so "HHmm" gives two tokens of count 2 with no
      // separator needed.
      while (i < pattern.size() && pattern[i] == c) {
        ++token.count;
        ++i;
      }
      tokens.push_back(token);
    } else {
      Token token;
      token.literal.push_back(c);
      tokens.push_back(token);
      ++i;
    }
  }
  return tokens;
}

// The width is a minimum: 7 at width 2 gives "07", and 12 at width 1 stays "12".
std::string padded(int value, int width) {
  std::string text = std::to_string(value);
  while (static_cast<int>(text.size()) < width) text.insert(text.begin(), '0');
  return text;
}

std::string field(const Token& token, const std::tm& time) {
  switch (token.letter) {
    case 'y': {
      const int year = time.tm_year + 1900;
      return token.count == 2 ? padded(year % 100, 2) : padded(year, token.count);
    }
    case 'M': return padded(time.tm_mon + 1, token.count);
    case 'd': return padded(time.tm_mday, token.count);
    case 'H': return padded(time.tm_hour, token.count);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    case 'h': return padded(time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12, token.count);
    case 'm': return padded(time.tm_min, token.count);
    case 's': return padded(time.tm_sec, token.count);
    case 'a': return time.tm_hour < 12 ? "AM" : "PM";
    default: return std::string(static_cast<size_t>(token.count), token.letter);
  }
}

// Reads a number of exactly `count` digits, or 1 to 2 (4 for years) when count is 1.
bool readNumber(std::string_view text, size_t& at, int count, int& out) {
  const size_t most = count == 1 ? 2 : static_cast<size_t>(count);
  size_t length = 0;
  int value = 0;
  while (length < most && at + length < text.size() &&
         std::isdigit(static_cast<unsigned char>(text[at + length]))) {
    value = value * 10 + (text[at + length] - '0');
    ++length;
  }
  // On failure neither the position nor the output has been changed.
  if (length == 0 || (count > 1 && length != most)) return false;
  at += length;
  out = value;
  return true;
}

}  // namespace

std::string DateFormat::format(Date date, std::string_view pattern) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
  std::tm time{};
  localtime_r(&seconds, &time);
  std::string out;
  for (const Token& token : tokenize(pattern)) {
    out += token.letter ? field(token, time) : token.literal;
  }
  return out;
}

std::string DateFormat::stringFromDate_yyMMdd(Date date) { return format(date, "yyyy-MM-dd"); }

std::optional<DateFormat::Date> DateFormat::parse(std::string_view text, std::string_view pattern) {
  std::tm time{};
  // Fields the pattern leaves out keep these defaults, so "HH:mm" alone gives a time on 1 January
  // 1970. The -1 lets mktime work out whether daylight saving applies.
  time.tm_mday = 1;
  time.tm_year = 70;
  time.tm_isdst = -1;
  bool afternoon = false;
  bool twelveHour = false;
  size_t at = 0;
  for (const Token& token : tokenize(pattern)) {
    if (!token.letter) {
      // The position never passes the end of the text, so substr cannot throw; a text that is too
      // short compares unequal instead.
      if (text.substr(at, token.literal.size()) != token.literal) return std::nullopt;
      at += token.literal.size();
      continue;
    }
    if (token.letter == 'a') {
      const std::string_view marker = text.substr(at, 2);
      if (marker != "AM" && marker != "PM") return std::nullopt;
      afternoon = marker == "PM";
      at += 2;
      continue;
    }
    int value = 0;
    // A single y asks for four digits, and all four must be there.
    if (!readNumber(text, at, token.letter == 'y' && token.count == 1 ? 4 : token.count, value)) {
      return std::nullopt;
    }
    switch (token.letter) {
      // Two-digit years fall in 2000 to 2099, so "99" is read as 2099.
      case 'y': time.tm_year = (token.count == 2 ? 2000 + value : value) - 1900; break;
      case 'M': if (value < 1 || value > 12) return std::nullopt; time.tm_mon = value - 1; break;
      case 'd': if (value < 1 || value > 31) return std::nullopt; time.tm_mday = value; break;
      case 'H': if (value > 23) return std::nullopt; time.tm_hour = value; break;
      case 'h': if (value < 1 || value > 12) return std::nullopt; time.tm_hour = value % 12; twelveHour = true; break;
      case 'm': if (value > 59) return std::nullopt; time.tm_min = value; break;
      case 's': if (value > 60) return std::nullopt; time.tm_sec = value; break;
      default: return std::nullopt;
    }
  }
  if (at != text.size()) return std::nullopt;
  // Applied after the loop because the AM/PM marker may stand before or after the hour. Hour 12
  // was stored as 0, so 12 AM stays 0 and 12 PM becomes 12.
  if (twelveHour && afternoon) time.tm_hour += 12;
  const int day = time.tm_mday;
  const std::time_t seconds = std::mktime(&time);
  // mktime rolls an impossible date forward, 31 February to 2 or 3 March, so a changed day gives
  // it away.
  if (seconds == static_cast<std::time_t>(-1) || time.tm_mday != day) return std::nullopt;  // 31 February
  return std::chrono::system_clock::from_time_t(seconds);
}
