#pragma once

#include "Coordinate2D.h"
#include "mapkit/MapPoint.h"

namespace mapkit {

// Spherical Mercator between coordinates and map points, and the scale of a zoom
// level: at zoom z the world is 256 * 2^z screen points wide.
class Mercator {
 public:
  static constexpr double kWorldSize = 268435456.0;  // 256 * 2^20
  static constexpr double kMaxLatitude = 85.05112878;

  static MapPoint mapPointForCoordinate(Coordinate2D coordinate);
  static Coordinate2D coordinateForMapPoint(MapPoint point);
  static double mapPointsPerScreenPoint(double zoomLevel);
};

}  // namespace mapkit
