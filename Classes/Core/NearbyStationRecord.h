#pragma once

#include "NullableField.h"
#include "PositionRecord.h"
#include "Value.h"

#include <string>
#include <vector>

// A bus station near the chosen point.
struct NearbyStationRecord {
  std::string StationName;
  NullableField<std::string> StationMemo;  // null or empty: no note
  PositionRecord StationPostion;

  static NearbyStationRecord from(const Json& entry);
  static std::vector<NearbyStationRecord> listFrom(const Json& list);
  static std::vector<NearbyStationRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<NearbyStationRecord>{};
  }
};
