#pragma once

#include "RealtimeBusRecord.h"
#include "Value.h"

#include <optional>
#include <string>
#include <vector>

// The next vehicles of a planned bus step at its boarding station.
struct StationRealtimeExRecord {
  std::string RouteID;
  std::string StationID;
  std::vector<RealtimeBusRecord> RealtimeInfoList;

  static StationRealtimeExRecord from(const Json& entry);
  // Element 0 of the reply, the only one read; nothing when there is none.
  static std::optional<StationRealtimeExRecord> firstFrom(const Json& list);
  static std::optional<StationRealtimeExRecord> firstFrom(const Value& list) {
    return list ? firstFrom(*list) : std::nullopt;
  }
};
