#pragma once

#include <string>

#include "Coordinate2D.h"
#include "NearbySearchKind.h"

// One search of the bus service for places of an own-server kind (stations,
// IC-card top-up points, bicycle rental points) around a point: the URL,
// every value escaped, and the kind its answer is to be read as.
struct NearbyServiceSearch {
  static constexpr double kTimeout = 15;

  NearbySearchKind::Kind kind;
  std::string url;

  // A category of the panel, within the radius (metres) around the centre.
  static NearbyServiceSearch category(NearbySearchKind::Kind kind, Coordinate2D centre, long range);
  // A category name typed into the page's field, within 1000 m around the
  // position.
  static NearbyServiceSearch typed(NearbySearchKind::Kind kind, const std::string& name, Coordinate2D position);
};
