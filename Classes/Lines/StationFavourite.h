#pragma once

#include <string>

#include "Value.h"

// The station page's favourite mark: a station is kept under a name made
// of its name and, when it has one, its memo in full-width parentheses.
class StationFavourite {
 public:
  static std::string favouriteName(const std::string& stationName, const std::string& stationMemo);
  static bool isFavourite(const std::string& stationId);
  // Removes the station when it is a favourite, else saves it under the
  // name with the station record (its StationID and StationName are kept).
  // Returns whether it is a favourite now.
  static bool toggle(const std::string& stationId, const std::string& name, const Json& station);
};
