#pragma once

#include "Coordinate2D.h"
#include "mapkit/PoiInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace mapkit {

// A search for places around a point: a keyword, the page wanted (from 0)
// and its size, the centre and the radius in metres.
struct NearbySearchOption {
  static constexpr int kDefaultPageCapacity = 10;
  static constexpr int kDefaultRadius = 2000;

  std::string keyword{};
  int pageIndex = 0;
  int pageCapacity = kDefaultPageCapacity;
  Coordinate2D location{};
  int radius = kDefaultRadius;
};

// One page of places around a point, nearest first, with how many there are
// in all and on how many pages.
struct PoiResult {
  std::vector<PoiInfo> poiInfoList;
  int totalPoiNum = 0;
  int currentPageIndex = 0;
  int pageNum = 0;

  // The result in a reply body ({"total", "page", "pages", "places": [{"name",
  // "address" or null, "location"}]}), or nothing when the body is not one.
  static std::optional<PoiResult> fromJson(const std::string& text);
};

}  // namespace mapkit
