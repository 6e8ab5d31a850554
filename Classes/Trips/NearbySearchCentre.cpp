#include "NearbySearchCentre.h"

#include <cstdlib>

#include "CoordinateText.h"
#include "PublicMethod.h"

namespace {

std::optional<float> singlePrecision(const Json& text) {
  if (!text.is_string()) return std::nullopt;
  const std::string digits = text.get<std::string>();
  char* end = nullptr;
  const float value = std::strtof(digits.c_str(), &end);
  if (end == digits.c_str()) return std::nullopt;
  return value;
}

}  // namespace

void NearbySearchCentre::store(Coordinate2D centre) {
  PublicMethod::setObject(
      Json::array({CoordinateText::degrees(centre.longitude), CoordinateText::degrees(centre.latitude)}), kKey);
}

std::optional<Coordinate2D> NearbySearchCentre::read() {
  const Value stored = PublicMethod::getObjectForKey(kKey);
  if (!stored || !stored->is_array() || stored->size() < 2) return std::nullopt;
  const auto longitude = singlePrecision((*stored)[0]);
  const auto latitude = singlePrecision((*stored)[1]);
  if (!longitude || !latitude) return std::nullopt;
  return Coordinate2D{*latitude, *longitude};
}
