#pragma once

#include <string>

namespace ui {

// Addresses of a web document.
class WebAddress {
 public:
  // The reference read against the base address as a browser reads it
  // ("../img/a.png" against "http://host/news/item.html" is
  // "http://host/img/a.png"). A reference with a scheme of its own ("tel:…")
  // stands as it is; without a usable base the reference is returned unchanged.
  static std::string resolve(const std::string& base, const std::string& reference);
  static bool hasScheme(const std::string& reference);
};

}  // namespace ui
