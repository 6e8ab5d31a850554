#pragma once

#include "mapkit/CityMap.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace net {
class HttpRequest;
}

namespace mapkit {

// The map kit's city maps: asks the map server for a city's document once, in the
// background on the run loop, and keeps the maps it got. A failed or unreadable
// reply is kept as nothing, so the next asker tries again; meanwhile a finished
// offline package of the city (OfflineMapKit) answers in its place.
class CityMapStore {
 public:
  using Completion = std::function<void(std::shared_ptr<const CityMap>)>;

  static CityMapStore& shared();
  static void resetShared();

  // The server's root ("http://host:port/") and the city the map views show.
  void configure(std::string serverUrl, std::string city);
  const std::string& serverUrl() const { return serverUrl_; }
  const std::string& city() const { return city_; }

  // Calls back with the city's map: at once when it is kept, else once the reply
  // is in (null when it failed, or when no server is set).
  void fetch(const std::string& city, Completion done);
  std::shared_ptr<const CityMap> cached(const std::string& city) const;

 private:
  void finish(const std::string& city, std::shared_ptr<const CityMap> map);

  std::string serverUrl_;
  std::string city_;
  std::map<std::string, std::shared_ptr<const CityMap>> maps_;
  std::map<std::string, std::shared_ptr<net::HttpRequest>> running_;
  std::map<std::string, std::vector<Completion>> waiting_;
};

}  // namespace mapkit
