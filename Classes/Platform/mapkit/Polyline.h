#pragma once

#include "Coordinate2D.h"
#include "mapkit/MapRect.h"

#include <vector>

namespace mapkit {

// A line over the map through map points, in order.
class Polyline {
 public:
  static Polyline withCoordinates(const std::vector<Coordinate2D>& coordinates);
  explicit Polyline(std::vector<MapPoint> points);

  const std::vector<MapPoint>& points() const { return points_; }
  // The smallest rectangle holding every point (empty for no point).
  MapRect boundingMapRect() const { return bounds_; }

 private:
  std::vector<MapPoint> points_;
  MapRect bounds_;
};

}  // namespace mapkit
