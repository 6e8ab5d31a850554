#pragma once

#include <string>

// The application's bundle description, Info.plist in the resources folder:
// the version texts and names. A missing key or file reads as the empty text.
class BundleInfo {
 public:
  static constexpr const char* kFileName = "Info.plist";

  static std::string CFBundleShortVersionString();
  static std::string CFBundleDisplayName();

 private:
  static std::string text(const char* key);
};
