#pragma once

#include "Value.h"

#include <string>

namespace platform {

// Small property-list files of the application's own (version texts,
// strings table, caches), written as XML. Reading is PlistReader's and
// survives any content: a missing, damaged, oversized or too deeply nested
// file reads as nothing. Dates and data carry nothing the application uses
// and are left out.
class PlistFile {
 public:
  // The whole tree, whatever its root.
  static Value read(const std::string& path);
  // Writes the tree (records, lists, texts, numbers, booleans; null is left
  // out) to a new file beside the target and renames it over the target, so
  // a reader sees the old file or the new one, never a part. Tells whether
  // the file was replaced.
  static bool writeAtomically(const std::string& path, const Json& tree);
};

}  // namespace platform
