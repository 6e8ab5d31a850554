/*
 * Percent-escapes text byte by byte and reverses it. The escaping methods differ only in the
 * punctuation they pass to escapeAllBut as kept.
 */
#include "UrlEscaping.h"

#include "TextDecoder.h"

namespace {

bool isAlphanumeric(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string UrlEscaping::escapeAllBut(std::string_view text, std::string_view keptPunctuation) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // Without the unsigned cast, a byte above 0x7F could be negative where char is signed, and the
    // table index below would be too. A space, 0x20, becomes "%20".
    const auto c = static_cast<unsigned char>(ch);
    if (isAlphanumeric(c) || (c != 0 && keptPunctuation.find(ch) != std::string_view::npos)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string UrlEscaping::URLEncodedString(std::string_view value) { return escapeAllBut(value, "-._~"); }

std::string UrlEscaping::wholeUrlEscape(std::string_view url) {
  return escapeAllBut(url, "-_.!~*'();/?:@&=+$,#");
}

std::string UrlEscaping::getUrlEncodeingString(std::string_view url) {
  return escapeAllBut(url, "!$&'()*+,-./:;=?@_~%#[]");
}

std::string UrlEscaping::URLDecodedString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: "%41" becomes "A", while a trailing "%4" is copied as
    // it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  // One bad sequence gives back the whole input, never a half-decoded text.
  if (!net::TextDecoder::isValidUtf8(out)) return std::string(text);
  return out;
}
