#pragma once

#include <string>
#include <string_view>

namespace net {

// Turns reply bytes into UTF-8 text by the charset that the reply's content
// type names. A reply that names none is read as UTF-8 when it is valid UTF-8
// (the service answers JSON, which is UTF-8) and as ISO Latin-1 otherwise.
class TextDecoder {
 public:
  static std::string decode(std::string_view body, std::string_view contentType);
  // The charset parameter of a content type, lower case; empty when none.
  static std::string charsetOf(std::string_view contentType);
  static bool isValidUtf8(std::string_view text);
  static std::string latin1ToUtf8(std::string_view text);
};

}  // namespace net
