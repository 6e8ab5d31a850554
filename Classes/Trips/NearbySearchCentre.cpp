/*
 * Rounds each coordinate by writing it as text and reading that back as a float, widened to double
 * again.
 */
#include "NearbySearchCentre.h"

#include <cstdlib>

#include "CoordinateText.h"

namespace {

double singlePrecision(double degrees) { return std::strtof(CoordinateText::degrees(degrees).c_str(), nullptr); }

}  // namespace

Coordinate2D NearbySearchCentre::around(Coordinate2D point) {
  return Coordinate2D{singlePrecision(point.latitude), singlePrecision(point.longitude)};
}
