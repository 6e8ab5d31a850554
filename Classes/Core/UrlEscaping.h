#pragma once

#include <string>
#include <string_view>

// The three ways a value or a URL is percent-escaped (UTF-8 bytes, %XX),
// and the inverse of them all.
class UrlEscaping {
 public:
  // One parameter value: everything but letters, digits and "-._~", so that
  // "&", "=", "#", "+", "%" and the like reach the server as data.
  static std::string URLEncodedString(std::string_view value);
  // Replaces every percent escape; the text is kept as it is when the result
  // would not be UTF-8 text.
  static std::string URLDecodedString(std::string_view text);
  // A finished URL: only what may not stand in a URL (spaces, non-ASCII
  // letters, control characters, quotes, "%" and the like); the URL's own
  // punctuation keeps its meaning.
  static std::string wholeUrlEscape(std::string_view url);
  // The vehicle-state URL: like the whole-URL escape, but "%", "#", "[" and
  // "]" are always left as they are.
  static std::string getUrlEncodeingString(std::string_view url);

 private:
  static std::string escapeAllBut(std::string_view text, std::string_view keptPunctuation);
};
