#pragma once

#include "NullableField.h"
#include "Value.h"

#include <string>

// One vehicle's state; an empty reply object means no such vehicle.
struct BusStateRecord {
  Value Busid;  // as it came; absent when the vehicle is unknown
  NullableField<double> Longitude;
  double Latitude = 0;
  NullableField<std::string> BusName;
  NullableField<std::string> Routename;
  NullableField<std::string> CurrShiftInfo;
  NullableField<std::string> NextShiftInfo;
  NullableField<std::string> OnoffworkInfo;
  NullableField<std::string> Rundirtion;

  static BusStateRecord from(const Json& reply);
  static BusStateRecord fromReply(const Value& reply);
  bool isKnownVehicle() const { return Busid.has_value(); }
  // A Longitude of 0, null or absent means the vehicle has no position now.
  bool hasPosition() const { return Longitude.isPresent() && Longitude.value != 0; }
};
