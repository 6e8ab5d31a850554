#pragma once

#include "Value.h"

#include <optional>
#include <string>

// The active arrival reminder as the store keeps it under "Alert": the
// line and the station. The key holds nothing while no reminder is active.
struct ArrivalAlertRecord {
  std::string RouteID;
  std::string StationID;

  Json toJson() const;
  // Nothing unless the value is a record.
  static std::optional<ArrivalAlertRecord> from(const Value& value);

  // The reminder in the store now, if any.
  static std::optional<ArrivalAlertRecord> stored();
  static bool isActive() { return stored().has_value(); }
  static bool isActiveFor(const std::string& routeId, const std::string& stationId);
  void store() const;
  static void clear();
};
