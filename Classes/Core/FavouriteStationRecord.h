#pragma once

#include "Value.h"

#include <string>

// A favourite station: the display name the saving page chose, and the
// station's id and name taken from the station record it saved.
struct FavouriteStationRecord {
  std::string name;
  std::string StationID;
  std::string StationName;

  static FavouriteStationRecord from(const Json& json);
  Json toJson() const;
};
