#pragma once

#include "Value.h"

#include <filesystem>
#include <optional>

// Reads a property list file (XML or binary) whose root is a dictionary into
// a JSON record: texts, numbers, booleans, lists and records; dates and data
// are left out. A missing, unreadable, oversized, too deeply nested or
// otherwise hostile file, or one whose root is not a dictionary, gives nothing.
class PlistReader {
 public:
  static std::optional<Json> readDictionaryFile(const std::filesystem::path& path);
};
