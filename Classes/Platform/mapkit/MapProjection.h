#pragma once

#include "Point.h"
#include "mapkit/MapPoint.h"
#include "mapkit/MapRect.h"
#include "ui/Size.h"

namespace mapkit {

// Where map points fall in a view: the view's top left corner shows `origin`, and one
// screen point spans `mapPointsPerPoint` map points.
struct MapProjection {
  MapPoint origin;
  double mapPointsPerPoint = 1;

  ui::Point pointFor(MapPoint point) const {
    return {(point.x - origin.x) / mapPointsPerPoint, (point.y - origin.y) / mapPointsPerPoint};
  }
  MapPoint mapPointFor(ui::Point point) const {
    return {origin.x + point.x * mapPointsPerPoint, origin.y + point.y * mapPointsPerPoint};
  }
  MapRect rectFor(ui::Size size) const {
    return {origin, size.width * mapPointsPerPoint, size.height * mapPointsPerPoint};
  }
};

}  // namespace mapkit
