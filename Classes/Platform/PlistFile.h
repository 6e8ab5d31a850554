#pragma once

#include "Value.h"

#include <string>

namespace platform {

// Small XML property-list files of the application's own (version texts,
// strings table, caches). Reading survives any content: a missing, damaged,
// oversized or binary file, or one nested deeper than kMaxDepth, reads as
// nothing. Dates and data carry nothing the application uses and are left out.
class PlistFile {
 public:
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
  static constexpr std::size_t kMaxTags = 20000;
  static constexpr int kMaxDepth = 32;

  static Value read(const std::string& path);
  // Writes the tree (records, lists, texts, numbers, booleans; null is left
  // out) to a new file beside the target and renames it over the target, so
  // a reader sees the old file or the new one, never a part. Tells whether
  // the file was replaced.
  static bool writeAtomically(const std::string& path, const Json& tree);
};

}  // namespace platform
