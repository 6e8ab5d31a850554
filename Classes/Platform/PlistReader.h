#pragma once

#include "Value.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

// Reads property list files (XML or binary) into JSON: texts, numbers,
// booleans, lists and records; dates and data are left out. A missing,
// unreadable, oversized, too deeply nested or otherwise hostile file gives
// nothing. Every property list the application reads goes through here.
class PlistReader {
 public:
  static constexpr std::size_t kMaxFileBytes = 2 * 1024 * 1024;
  // Every element of an XML list takes a '<'.
  static constexpr std::size_t kMaxXmlTags = 20000;
  // Objects of a binary list, counting a shared one once per reference.
  static constexpr std::size_t kMaxBinaryNodes = 100000;
  static constexpr int kMaxDepth = 64;

  // The whole tree, whatever its root.
  static Value readFile(const std::filesystem::path& path);
  // The tree of a property list held in memory, within the same bounds.
  static Value readBytes(std::string_view bytes);
  // The tree when its root is a dictionary.
  static std::optional<Json> readDictionaryFile(const std::filesystem::path& path);
};
