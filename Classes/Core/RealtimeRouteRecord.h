#pragma once

#include "RealtimeStationRecord.h"
#include "Value.h"

#include <string>
#include <vector>

// The real-time reply of one direction of a line {IsEnd, RStaRealTInfoList}.
struct RealtimeRouteRecord {
  std::string IsEnd;
  std::vector<RealtimeStationRecord> RStaRealTInfoList;

  static RealtimeRouteRecord from(const Json& reply);
  static RealtimeRouteRecord fromReply(const Value& reply);
  // Today's service of the line has ended only when IsEnd is exactly "1".
  bool hasEnded() const { return IsEnd == "1"; }
};
