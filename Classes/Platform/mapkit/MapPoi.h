#pragma once

#include "Coordinate2D.h"

#include <string>

namespace mapkit {

// A labelled place of the base map, as a tap on its label reports it.
struct MapPoi {
  std::string text;
  Coordinate2D pt;
};

}  // namespace mapkit
