#pragma once

#include <string>
#include <string_view>

// What the charter documents page makes of the service's replies: the
// document a page title names, the address the service answers (a quoted
// JSON text with escaped slashes), and the document's text, read by the
// charset its reply declares, else as UTF-8 when it is valid UTF-8, else
// as GBK (the service's own pages).
class CharterDocument {
 public:
  // "profile", "character" or "contact"; empty for any other title.
  static std::string docName(const std::string& title);
  // The reply without any backslash or double quote.
  static std::string addressOf(std::string_view reply);
  // A usable address: http or https with a host.
  static bool isWebAddress(const std::string& address);
  static std::string decode(std::string_view body, std::string_view contentType);
};
