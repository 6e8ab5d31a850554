#pragma once

#include "NullableField.h"
#include "PositionRecord.h"
#include "Value.h"

#include <array>
#include <string>
#include <vector>

// An IC-card top-up point near the chosen point.
struct NearbyICPointRecord {
  // A place is known by its name. Entries of a list without it make no row.
  static constexpr std::array kKeys{"ICPosName"};

  std::string ICPosName;
  NullableField<std::string> Address;
  PositionRecord ICPosition;

  static NearbyICPointRecord from(const Json& entry);
  static std::vector<NearbyICPointRecord> listFrom(const Json& list);
  static std::vector<NearbyICPointRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<NearbyICPointRecord>{};
  }

  // The entry under the service's keys.
  Json toJson() const;

  bool operator==(const NearbyICPointRecord&) const = default;
};
