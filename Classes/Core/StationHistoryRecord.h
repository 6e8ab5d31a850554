#pragma once

#include "Value.h"

#include <string>

// A station the rider opened from the completion list, as the station
// history keeps it.
struct StationHistoryRecord {
  std::string name;
  std::string StationID;
  std::string StationName;

  static StationHistoryRecord from(const Json& json);
  Json toJson() const;
};
