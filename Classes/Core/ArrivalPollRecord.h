#pragma once

#include "Value.h"

#include <string>

// The reply of the arrival reminder's poll. BusID is the JSON null while no
// vehicle meets the reminder's condition.
struct ArrivalPollRecord {
  Value BusID;
  std::string BusName;
  std::string ExpInfo;

  static ArrivalPollRecord from(const Json& reply);
  static ArrivalPollRecord fromReply(const Value& reply);
  // Only a BusID that is present and not null fires the reminder; a reply
  // that is not an object or lacks BusID counts as no vehicle yet.
  bool vehicleQualifies() const { return BusID && !BusID->is_null(); }
};
