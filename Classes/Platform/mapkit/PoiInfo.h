#pragma once

#include "Coordinate2D.h"

#include <optional>
#include <string>

namespace mapkit {

// A place the map kit knows: its name, its address when the kit has one, and
// where it is.
struct PoiInfo {
  std::string name;
  std::optional<std::string> address;
  Coordinate2D pt;
};

}  // namespace mapkit
