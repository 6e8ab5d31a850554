#pragma once

#include "Coordinate2D.h"

#include <optional>

namespace mapkit {

// One fix of the location service: where the device is and, when known,
// which way it faces (degrees from north).
struct UserLocation {
  Coordinate2D location;
  std::optional<double> heading;
};

}  // namespace mapkit
