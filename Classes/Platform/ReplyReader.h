#pragma once

#include "Value.h"

#include <string>
#include <string_view>

namespace net {

// Reads the text of a service reply. Any input whatever gives a value or
// nothing: no crash, no exception, no unbounded nesting.
class ReplyReader {
 public:
  static constexpr int kMaxDepth = 512;

  // The JSON value of the text, or nothing when it is not exactly one JSON
  // value (trailing garbage, an embedded NUL, nesting deeper than kMaxDepth).
  static Value json(std::string_view text);
  // Submissions are accepted by exactly the four letters "true".
  static bool isTrue(std::string_view text);
  // Picture and document replies are JSON string literals: every backslash
  // and every double quote is removed and the rest is the address.
  static std::string urlReply(std::string_view text);
  // The nesting depth of the brackets outside of strings.
  static int nestingDepth(std::string_view text);
};

}  // namespace net
