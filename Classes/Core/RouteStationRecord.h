#pragma once

#include "Value.h"

#include <string>

// A line, or a line at one of its stations, as the line history and the line
// favourites keep it. A whole-line entry has an empty StationID and
// StationName. Every field is stored as text.
struct RouteStationRecord {
  std::string name;  // empty in the history; "开往" + SegmentName in the favourites
  std::string RouteID;
  std::string RouteName;
  std::string SegmentID;
  std::string SegmentName;
  std::string StationID;
  std::string StationName;

  static RouteStationRecord from(const Json& json);
  Json toJson() const;

  bool isWholeLine() const { return StationID.empty(); }
  bool sameLineDirectionAndStation(const RouteStationRecord& other) const;
};
