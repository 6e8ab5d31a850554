#pragma once

#include "LineStationRecord.h"
#include "Value.h"

#include <string>
#include <vector>

// One direction of a line; the fare and the first and last departures
// belong to the direction.
struct SegmentRecord {
  std::string SegmentID;
  std::string SegmentName;
  std::string Baidumapid;  // empty when the map kit has no line for it
  std::string RoutePrice;
  std::string FirtLastShiftInfo;
  std::vector<LineStationRecord> StationList;

  static SegmentRecord from(const Json& entry);
  static std::vector<SegmentRecord> listFrom(const Json& list);
  static std::vector<SegmentRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<SegmentRecord>{};
  }
  // The direction under the service's keys.
  Json toJson() const;

  bool operator==(const SegmentRecord&) const = default;
};
