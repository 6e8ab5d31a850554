/*
 * Builds a query URL from root and path, taken as they stand, and name and value pairs, of which
 * the values alone are escaped.
 */
#include "mapkit/MapServerUrl.h"

#include <curl/curl.h>

namespace mapkit {

std::string MapServerUrl::build(const std::string& root, const std::string& path,
                                const std::vector<std::pair<std::string, std::string>>& values) {
  std::string url = root + path;
  char separator = '?';
  for (const auto& [name, value] : values) {
    char* escaped = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
    url += separator + name + "=" + (escaped != nullptr ? escaped : "");
    curl_free(escaped);
    // Two pairs give "?a=1&b=2".
    separator = '&';
  }
  return url;
}

}  // namespace mapkit
