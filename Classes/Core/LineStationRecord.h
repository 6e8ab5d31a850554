#pragma once

#include "PositionRecord.h"
#include "Value.h"

#include <array>
#include <string>
#include <vector>

// A station of one direction of a line. The entry as it came is kept for
// the pages that hand the station on (with any further fields it has).
struct LineStationRecord {
  // What identifies an entry as one (RecordFields::isRecord).
  static constexpr std::array kKeys{"StationID"};

  std::string StationID;
  std::string StationName;
  PositionRecord StationPostion;
  Json raw = Json::object();

  static LineStationRecord from(const Json& entry);
  static std::vector<LineStationRecord> listFrom(const Json& list);
  static std::vector<LineStationRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<LineStationRecord>{};
  }
  // The entry as it came, with any field changed since reading written over it.
  Json toJson() const;

  bool operator==(const LineStationRecord&) const = default;
};
