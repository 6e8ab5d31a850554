#pragma once

#include "Coordinate2D.h"

// The position the deployment's configuration names (`lon`, `lat`), in full
// decimal degrees; (0, 0) when the configuration names none.
class ConfiguredMapCentre {
 public:
  static Coordinate2D coordinate();
};
