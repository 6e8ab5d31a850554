#pragma once

#include "Value.h"

#include <string>
#include <vector>

// A vehicle approaching a station, with the service's forecast texts.
struct RealtimeBusRecord {
  std::string ArriveStaName;
  std::string ForeCastInfo1;
  std::string BusName;
  std::string ForeCastInfo2;
  std::string BusID;
  std::string StationID;
  // The line-at-station row's texts: seconds since the vehicle left
  // ArriveStaName, and the stops it still has to go.
  std::string RunTime;
  std::string SpaceNum;

  static RealtimeBusRecord from(const Json& entry);
  static std::vector<RealtimeBusRecord> listFrom(const Json& list);
  static std::vector<RealtimeBusRecord> listFrom(const Value& list) {
    return list ? listFrom(*list) : std::vector<RealtimeBusRecord>{};
  }
};
