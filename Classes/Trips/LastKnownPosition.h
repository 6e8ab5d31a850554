#pragma once

#include <optional>

#include "Coordinate2D.h"

// Where the rider was last seen (DemoPoiObject), for a map that opens
// around the rider.
class LastKnownPosition {
 public:
  // Nothing while no position is known (its longitude still 0).
  static std::optional<Coordinate2D> get();
  // That position, else the city centre the configuration names.
  static Coordinate2D orCityCentre();
};
