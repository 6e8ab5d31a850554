#pragma once

#include <optional>

#include "Coordinate2D.h"

// The centre of the category panel's searches, kept in the store under
// "zhoubian" as two texts, longitude and latitude, each written "%f". It is
// read back in single precision, as every search of the panel reads it.
class NearbySearchCentre {
 public:
  static constexpr const char* kKey = "zhoubian";

  static void store(Coordinate2D centre);
  // Nothing when the key holds no such pair.
  static std::optional<Coordinate2D> read();
};
