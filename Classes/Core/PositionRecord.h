#pragma once

#include "Value.h"

// A position {Longitude, Latitude} in decimal degrees, each sent as a number
// or a numeric text. Anything unreadable is 0.
struct PositionRecord {
  double Longitude = 0;
  double Latitude = 0;

  static PositionRecord from(const Json& entry);
  Json toJson() const { return Json{{"Longitude", Longitude}, {"Latitude", Latitude}}; }

  bool operator==(const PositionRecord&) const = default;
};
