#pragma once

#include "Value.h"

#include <string>

// The cache of signed-in sharing accounts, "authListCache.plist" in the
// temporary folder: a list of {type, title, username} entries, one per
// platform code, kept up to date from the sharing kit's account updates.
class ShareAccountCache {
 public:
  static constexpr const char* kFileName = "authListCache.plist";

  // The file in the current temporary folder.
  static std::string defaultPath();
  // The display name of a sharing platform code.
  static std::string platformTitle(long long code);

  explicit ShareAccountCache(std::string path) : path_(std::move(path)) {}

  // The entries in the file; an empty list when it is missing or unreadable.
  Json entries() const;
  // Sets the nickname of the first entry of the platform, or appends a new
  // entry for it, and writes the whole list back atomically. Tells whether
  // the file was written.
  bool updateAccount(long long platformCode, const std::string& nickname);

 private:
  std::string path_;
};
