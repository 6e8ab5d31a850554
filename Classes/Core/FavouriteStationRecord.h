#pragma once

#include "Value.h"

#include <string>

// A favourite station: the display name the saving page chose, and the
// station's id and name taken from the station record it saved. When that
// record knew where the station stands, its Longitude and Latitude are kept
// too (texts, decimal degrees or whole 1/100000 degree); entries saved
// without them, as older ones were, still read and write the same three keys.
struct FavouriteStationRecord {
  std::string name;
  std::string StationID;
  std::string StationName;
  std::string Longitude;
  std::string Latitude;

  // A position is kept only as a pair of numbers: anything else is dropped.
  static FavouriteStationRecord from(const Json& json);
  Json toJson() const;
  bool hasPosition() const { return !Longitude.empty() && !Latitude.empty(); }
};
