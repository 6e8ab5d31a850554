/*
 * Cuts a trip end at its first comma and reads both sides as floats, turning an unreadable side
 * into 0 instead of failing.
 */
#include "TripEndpointString.h"

#include <charconv>

std::optional<Coordinate2D> TripEndpointString::read(const std::string& text) {
  const auto comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const std::string longitude = text.substr(0, comma);
  const std::string rest = text.substr(comma + 1);
  // A second comma ends the latitude, so "120.5,31.3,7" gives longitude 120.5 and latitude 31.3.
  const std::string latitude = rest.substr(0, rest.find(','));
  return Coordinate2D{.latitude = numberOf(latitude), .longitude = numberOf(longitude)};
}

float TripEndpointString::numberOf(const std::string& part) {
  const char* begin = part.data();
  const char* end = begin + part.size();
  while (begin != end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')) ++begin;
  // from_chars accepts no leading plus sign.
  if (begin != end && *begin == '+') ++begin;
  float number = 0;
  const auto [stop, error] = std::from_chars(begin, end, number);
  (void)stop;
  return error == std::errc() ? number : 0.0f;
}
