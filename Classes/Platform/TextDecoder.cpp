/*
 * Turns reply bytes into UTF-8. decode takes the charset from the content type, handles UTF-8 and
 * Latin-1 names itself and gives any other name to iconv. If iconv fails, it falls back as if no
 * charset were named: valid UTF-8 is kept, anything else is read as Latin-1, a step that has a
 * result for every byte.
 */
#include "TextDecoder.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

namespace net {

namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 0x7F may have as plain char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '"')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '"')) {
    text.remove_suffix(1);
  }
  return text;
}

// Converts with iconv; an unknown charset or a conversion error gives false.
bool convertWithIconv(std::string_view body, const std::string& charset, std::string& out) {
  iconv_t converter = iconv_open("UTF-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  std::string input(body);
  char* in = input.data();
  size_t inLeft = input.size();
  // Four output bytes per input byte, plus 16 so that an empty body still gets a buffer: 3 bytes
  // get 28. Output that did not fit would make iconv return -1.
  std::vector<char> buffer(input.size() * 4 + 16);
  char* outPtr = buffer.data();
  size_t outLeft = buffer.size();
  const size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  // Also taken for a sequence cut off at the end of the body; out is left untouched, so no partial
  // text reaches the caller.
  if (result == static_cast<size_t>(-1)) return false;
  out.assign(buffer.data(), buffer.size() - outLeft);
  return true;
}

}  // namespace

std::string TextDecoder::charsetOf(std::string_view contentType) {
  const std::string lower = lowerCase(contentType);
  const auto at = lower.find("charset=");
  if (at == std::string::npos) return {};
  // Skips the 8 characters of "charset=" and stops at the next ';' or the end: text/html;
  // Charset="GBK"; x=1 gives gbk.
  std::string_view rest = std::string_view(lower).substr(at + 8);
  rest = rest.substr(0, rest.find(';'));
  return std::string(trimmed(rest));
}

bool TextDecoder::isValidUtf8(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    unsigned int codePoint = 0;
    if (c < 0x80) {
      ++i;
      // C0 and C1 are refused as lead bytes because they could only start overlong two-byte forms,
      // so the overlong test below needs just lengths 3 and 4.
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
      codePoint = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      codePoint = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      codePoint = c & 0x07;
    } else {
      return false;
    }
    if (i + length > n) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // E0 80 80 has well-formed continuation bytes but yields code point 0, below 0x800, and is
    // rejected here.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

std::string TextDecoder::latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // The top two bits go into the lead byte and the low six into the continuation: E9 becomes
      // C3 A9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::string TextDecoder::decode(std::string_view body, std::string_view contentType) {
  const std::string charset = charsetOf(contentType);
  if (charset.empty()) {
    return isValidUtf8(body) ? std::string(body) : latin1ToUtf8(body);
  }
  if (charset == "utf-8" || charset == "utf8") {
    // Named UTF-8 but not valid: keep the bytes readable rather than lose the reply.
    return isValidUtf8(body) ? std::string(body) : latin1ToUtf8(body);
  }
  if (charset == "iso-8859-1" || charset == "latin1" || charset == "iso_8859-1" ||
      charset == "us-ascii") {
    return latin1ToUtf8(body);
  }
  std::string converted;
  if (convertWithIconv(body, charset, converted)) return converted;
  return isValidUtf8(body) ? std::string(body) : latin1ToUtf8(body);
}

}  // namespace net
