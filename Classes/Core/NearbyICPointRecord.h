#pragma once

#include "NullableField.h"
#include "PositionRecord.h"
#include "Value.h"

#include <string>
#include <vector>

// An IC-card top-up point near the chosen point.
struct NearbyICPointRecord {
  std::string ICPosName;
  NullableField<std::string> Address;
  PositionRecord ICPosition;

  static NearbyICPointRecord from(const Json& entry);
  static std::vector<NearbyICPointRecord> listFrom(const Json& list);
  static std::vector<NearbyICPointRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<NearbyICPointRecord>{};
  }
};
