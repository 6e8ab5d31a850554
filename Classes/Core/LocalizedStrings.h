#pragma once

#include <string>

// The application's main strings table, Localizable.strings in the resources
// folder (an XML property list of key -> text). A key without an entry, or
// with no table at all, reads as the key itself.
class LocalizedStrings {
 public:
  static constexpr const char* kFileName = "Localizable.strings";

  static std::string localizedString(const std::string& key);
};
