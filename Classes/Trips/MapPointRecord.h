#pragma once

#include <string>

#include "Coordinate2D.h"
#include "Value.h"

// The point the map point picker hands over with the notification
// "selectAddr": the address, the point's latitude and longitude written with
// exactly five decimals, and whether it is the trip's start ("1") or end ("0").
struct MapPointRecord {
  static constexpr const char* kNotification = "selectAddr";

  std::string addr;
  std::string latitude;
  std::string longitude;
  std::string isStart;

  static MapPointRecord make(const std::string& address, Coordinate2D point, bool isStart);
  // The notification's user info: the four texts under their keys.
  Json toJson() const;
  // Nothing of a key that is absent or not a text.
  static MapPointRecord fromJson(const Json& userInfo);
};
