#pragma once

#include "Coordinate2D.h"

#include <optional>
#include <string>
#include <vector>

namespace mapkit {

// One direction of a bus line as the map kit knows it: its stations in order and its
// course as steps of points that join end to end.
struct BusLineResult {
  struct Station {
    std::string title;
    Coordinate2D coordinate;
  };

  std::string uid;
  std::string name;
  std::vector<Station> stations;
  std::vector<std::vector<Coordinate2D>> steps;

  // The result in a reply body, or nothing when the body is not one.
  static std::optional<BusLineResult> fromJson(const std::string& text);
};

}  // namespace mapkit
