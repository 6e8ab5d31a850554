/*
 * Converts between latitude/longitude and points on a square world map whose y grows southwards.
 * The two conversions undo each other, except that latitudes beyond the clamp come back as the
 * limit.
 */
#include "mapkit/Mercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mapkit {

MapPoint Mercator::mapPointForCoordinate(Coordinate2D coordinate) {
  const double latitude = std::clamp(coordinate.latitude, -kMaxLatitude, kMaxLatitude) * std::numbers::pi / 180;
  const double x = (coordinate.longitude + 180) / 360;
  const double y = 0.5 - std::log(std::tan(std::numbers::pi / 4 + latitude / 2)) / (2 * std::numbers::pi);
  return {x * kWorldSize, y * kWorldSize};
}

Coordinate2D Mercator::coordinateForMapPoint(MapPoint point) {
  const double longitude = point.x / kWorldSize * 360 - 180;
  const double n = std::numbers::pi * (1 - 2 * point.y / kWorldSize);
  const double latitude = std::atan(std::sinh(n)) * 180 / std::numbers::pi;
  return {latitude, longitude};
}

// At zoom 20 a screen point is one map point; at zoom 17 it spans 2^3 = 8.
double Mercator::mapPointsPerScreenPoint(double zoomLevel) { return std::exp2(20 - zoomLevel); }

}  // namespace mapkit
