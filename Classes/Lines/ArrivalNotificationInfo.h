#pragma once

#include "Value.h"

#include <string>

// What the arrival notification carries for the application delegate: the
// line, its name as the rider saw it, and the station.
struct ArrivalNotificationInfo {
  std::string RouteID;
  std::string RouteName;
  std::string StationID;

  Json toJson() const;
  // Missing or mistyped fields read as empty texts.
  static ArrivalNotificationInfo from(const Json& userInfo);
};
