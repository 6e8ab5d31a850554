#pragma once

#include "Value.h"

#include <string>
#include <vector>

// The vehicles counted at one station of a direction.
struct RealtimeStationRecord {
  std::string StationID;
  long long ExpArriveBusStaNum = 0;  // leaving the station; 0 also when absent
  long long StopBusStaNum = 0;       // at the station; 0 also when absent
  std::string BusType;               // "1" and "2" mark the last vehicles
  std::string MediaRouteName;

  static RealtimeStationRecord from(const Json& entry);
  static std::vector<RealtimeStationRecord> listFrom(const Json& list);
  static std::vector<RealtimeStationRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<RealtimeStationRecord>{};
  }
};
