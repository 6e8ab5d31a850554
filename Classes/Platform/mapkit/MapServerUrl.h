#pragma once

#include <string>
#include <utility>
#include <vector>

namespace mapkit {

// A URL of the map server: root, path and each value through the single-value escape.
class MapServerUrl {
 public:
  static std::string build(const std::string& root, const std::string& path,
                           const std::vector<std::pair<std::string, std::string>>& values);
};

}  // namespace mapkit
