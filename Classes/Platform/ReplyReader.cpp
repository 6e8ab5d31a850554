/*
 * Parses service replies as JSON after screening them for NULs and deep nesting, or reduces them
 * to a plain flag or address.
 */
#include "ReplyReader.h"

#include <algorithm>
#include <exception>

namespace net {

// Tracks strings and escapes so that brackets inside texts do not count: [[1],{"a":"[["}] gives 2.
// It does not check that brackets match; the parser does that.
int ReplyReader::nestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

Value ReplyReader::json(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  // Measured before parsing, so that the parser never meets a text nested deeper than the limit.
  if (nestingDepth(text) > kMaxDepth) return std::nullopt;
  try {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool ReplyReader::isTrue(std::string_view text) { return text == "true"; }

std::string ReplyReader::urlReply(std::string_view text) {
  std::string url;
  url.reserve(text.size());
  for (const char c : text) {
    // Dropping the backslash turns \/ into a plain slash.
    if (c != '\\' && c != '"') url.push_back(c);
  }
  return url;
}

}  // namespace net
