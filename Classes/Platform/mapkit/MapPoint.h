#pragma once

namespace mapkit {

// A point on the flat spherical-Mercator world: x grows east, y grows south,
// and the whole world is Mercator::kWorldSize map points wide and high.
struct MapPoint {
  double x = 0;
  double y = 0;

  bool operator==(const MapPoint&) const = default;
};

}  // namespace mapkit
