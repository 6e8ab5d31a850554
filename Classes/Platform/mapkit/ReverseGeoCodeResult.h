#pragma once

#include "Coordinate2D.h"
#include "mapkit/PoiInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace mapkit {

// The parts of an address, as far as the map kit knows them.
struct AddressComponent {
  std::string streetName;
  std::string streetNumber;
};

// What the reverse geocoder answers for a point: the address's own
// location (on its street, so not the point asked for), the address as one
// text and in parts, and the places nearby, nearest first.
struct ReverseGeoCodeResult {
  Coordinate2D location;
  std::string address;
  AddressComponent addressDetail;
  std::vector<PoiInfo> poiList;

  // The result in a reply body, or nothing when the body is not one.
  static std::optional<ReverseGeoCodeResult> fromJson(const std::string& text);
};

}  // namespace mapkit
