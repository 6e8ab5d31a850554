/*
 * Holds an upright rectangle in map points with the few sums needed to test, centre and join such
 * rectangles.
 */
#pragma once

#include "mapkit/MapPoint.h"

#include <algorithm>

namespace mapkit {

// An upright rectangle of map points.
struct MapRect {
  MapPoint origin;
  double width = 0;
  double height = 0;

  double maxX() const { return origin.x + width; }
  double maxY() const { return origin.y + height; }
  MapPoint centre() const { return {origin.x + width / 2, origin.y + height / 2}; }
  // Rectangles that merely share an edge do not intersect.
  bool intersects(const MapRect& other) const {
    return origin.x < other.maxX() && other.origin.x < maxX() && origin.y < other.maxY() && other.origin.y < maxY();
  }
  // The smallest rectangle holding both.
  MapRect united(const MapRect& other) const {
    // From x 0, width 10 and x 5, width 20 comes x 0, width 25.
    const double x = std::min(origin.x, other.origin.x);
    const double y = std::min(origin.y, other.origin.y);
    return {{x, y}, std::max(maxX(), other.maxX()) - x, std::max(maxY(), other.maxY()) - y};
  }
};

}  // namespace mapkit
