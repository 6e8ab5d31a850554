#pragma once

#include "mapkit/PoiInfo.h"
#include "Value.h"

// What the point search page hands back to the page that opened it: a
// station of the bus service (its StationRecord: StationID, StationName,
// StationMemo, Longitude, Latitude) or a place of the map, for the trip's
// start (number 1) or end (any other number).
class SearchResultDelegate {
 public:
  virtual ~SearchResultDelegate() = default;
  virtual void setPoiToField(const Json& station, int number) = 0;
  virtual void setPoinOnMap(const mapkit::PoiInfo& place, int number) = 0;
};
