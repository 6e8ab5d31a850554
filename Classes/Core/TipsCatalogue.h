#pragma once

#include <string>
#include <vector>

// The fixed tips of the screens that show them. Each item is an icon file
// name (empty for none), "|", and the paragraph.
class TipsCatalogue {
 public:
  static std::vector<std::string> tipsFor(const std::string& key);
  // The icon of an item: what stands before its first "|".
  static std::string iconOf(const std::string& item);
  // The paragraph of an item: what follows its first "|".
  static std::string textOf(const std::string& item);
};
