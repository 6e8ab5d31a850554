#pragma once

#include "NullableField.h"
#include "RealtimeBusRecord.h"
#include "Value.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A line serving a station, with its next vehicles there (none, one or two).
struct StationRouteRecord {
  // What identifies an entry as one (RecordFields::isRecord).
  static constexpr std::array kKeys{"RouteID"};

  std::string RouteID;
  std::string RouteName;
  std::string StationID;
  std::string StationName;
  std::string EndStaInfo;
  std::string FirtLastShiftInfo;
  NullableField<std::string> FirtLastShiftInfo2;  // null: only the first text is shown
  // The first and last departures as date-time texts (yyyy-MM-dd HH:mm:ss),
  // as the line-at-station row shows them.
  std::string FirstTime;
  std::string LastTime;
  std::vector<RealtimeBusRecord> RealtimeInfoList;

  static StationRouteRecord from(const Json& entry);
  static std::vector<StationRouteRecord> listFrom(const Json& list);
  static std::vector<StationRouteRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<StationRouteRecord>{};
  }
  // Element 0 of the line form's reply: that line at that station.
  static std::optional<StationRouteRecord> firstFrom(const Json& list);
  static std::optional<StationRouteRecord> firstFrom(const Value& list) {
    return list ? firstFrom(*list) : std::nullopt;
  }
};
