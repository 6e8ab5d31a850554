/*
 * Turns a picked point into four texts and carries them as JSON, so that a record read back from
 * its own toJson has the same texts.
 */
#include "MapPointRecord.h"

#include <cstdio>

namespace {

std::string fiveDecimals(double degrees) {
  // For example, 39.9 becomes "39.90000" and 116.403874 becomes "116.40387"; 32 characters are
  // ample for a coordinate in degrees.
  char text[32];
  std::snprintf(text, sizeof text, "%.5f", degrees);
  return text;
}

std::string textAt(const Json& userInfo, const char* key) {
  if (!userInfo.is_object()) return {};
  const auto found = userInfo.find(key);
  return found != userInfo.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

MapPointRecord MapPointRecord::make(const std::string& address, Coordinate2D point, bool isStart) {
  return {address, fiveDecimals(point.latitude), fiveDecimals(point.longitude), isStart ? "1" : "0"};
}

Json MapPointRecord::toJson() const {
  return {{"addr", addr}, {"latitude", latitude}, {"longitude", longitude}, {"isStart", isStart}};
}

MapPointRecord MapPointRecord::fromJson(const Json& userInfo) {
  return {textAt(userInfo, "addr"), textAt(userInfo, "latitude"), textAt(userInfo, "longitude"),
          textAt(userInfo, "isStart")};
}
