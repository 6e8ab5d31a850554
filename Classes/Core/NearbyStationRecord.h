#pragma once

#include "NullableField.h"
#include "PositionRecord.h"
#include "Value.h"

#include <array>
#include <string>
#include <vector>

// A bus station near the chosen point.
struct NearbyStationRecord {
  // A place is known by its name. Entries of a list without it make no row.
  static constexpr std::array kKeys{"StationName"};

  std::string StationName;
  NullableField<std::string> StationMemo;  // null or empty: no note
  PositionRecord StationPostion;

  static NearbyStationRecord from(const Json& entry);
  static std::vector<NearbyStationRecord> listFrom(const Json& list);
  static std::vector<NearbyStationRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<NearbyStationRecord>{};
  }

  // The entry under the service's keys.
  Json toJson() const;

  bool operator==(const NearbyStationRecord&) const = default;
};
