#pragma once

#include "Coordinate2D.h"

// The centre of the category panel's searches: the point the panel was
// opened around, to six decimals and then in single precision, the
// precision its searches have always been sent with.
class NearbySearchCentre {
 public:
  static Coordinate2D around(Coordinate2D point);
};
