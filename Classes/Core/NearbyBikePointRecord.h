#pragma once

#include "NullableField.h"
#include "PositionRecord.h"
#include "Value.h"

#include <array>
#include <string>
#include <vector>

// A bicycle rental point near the chosen point.
struct NearbyBikePointRecord {
  // A place is known by its name. Entries of a list without it make no row.
  static constexpr std::array kKeys{"HireCycleName"};

  std::string HireCycleName;
  NullableField<std::string> HireCycleMemo;
  NullableField<std::string> Address;
  PositionRecord HireCyclePosition;

  static NearbyBikePointRecord from(const Json& entry);
  static std::vector<NearbyBikePointRecord> listFrom(const Json& list);
  static std::vector<NearbyBikePointRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<NearbyBikePointRecord>{};
  }

  // The entry under the service's keys.
  Json toJson() const;

  bool operator==(const NearbyBikePointRecord&) const = default;
};
