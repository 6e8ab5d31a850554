/*
 * Projects coordinates to map points and works out their bounding rectangle once, on construction.
 */
#include "mapkit/Polyline.h"

#include "mapkit/Mercator.h"

namespace mapkit {

Polyline Polyline::withCoordinates(const std::vector<Coordinate2D>& coordinates) {
  std::vector<MapPoint> points;
  points.reserve(coordinates.size());
  for (const Coordinate2D& coordinate : coordinates) points.push_back(Mercator::mapPointForCoordinate(coordinate));
  return Polyline(std::move(points));
}

Polyline::Polyline(std::vector<MapPoint> points) : points_(std::move(points)) {
  if (points_.empty()) return;
  // Starts as a zero-size rectangle on the first point, so the unions grow from the line itself.
  bounds_ = {points_.front(), 0, 0};
  for (const MapPoint& point : points_) bounds_ = bounds_.united({point, 0, 0});
}

}  // namespace mapkit
