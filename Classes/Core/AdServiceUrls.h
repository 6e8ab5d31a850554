#pragma once

#include <string>

// The URLs of the ad service, all under the configured ADServiceURL root.
class AdServiceUrls {
 public:
  static constexpr int kPageSize = 5;

  static std::string getHomePage();
  static std::string getCityData(int page, int rows = kPageSize);
  // The station is its StationID, as the service gave it.
  static std::string getStationData(const std::string& stationId, int page, int rows = kPageSize);
  // location is "1" for the city list (or a city ad), "2" otherwise.
  static std::string updateClickNum(const std::string& adId, const std::string& location);
  // The home carousel's fixed endpoint, on the host of the ad-service root
  // (scheme, host and port; the root's own path is not used).
  static std::string getLBData();
  // "scheme://host[:port]" of a URL; the URL without a trailing "/" when it
  // has no "scheme://".
  static std::string hostOf(const std::string& url);
};
