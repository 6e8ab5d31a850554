#pragma once

#include "Coordinate2D.h"
#include "Value.h"

#include <optional>
#include <string>

// Coordinates travel as texts: decimal degrees, or whole numbers in units of
// 1/100000 degree. This turns either into degrees, exactly (decimal
// arithmetic, no floating point).
class CoordinateText {
 public:
  static std::string formatLonLat(const std::string& text);
  static std::string formatLonLat(const Json& value);
  // Degrees as "%f" writes them (six decimals), the form coordinates are
  // stored and sent in.
  static std::string degrees(double value);
  // "-118.78" or "32": an optional sign, digits, at most one point with
  // digits after it. Anything else names no coordinate.
  static bool isDecimalNumber(const std::string& text);
  // The point two coordinate texts name, read once into doubles; nothing
  // when either is not a number in one of the two forms.
  static std::optional<Coordinate2D> pointOf(const std::string& longitude, const std::string& latitude);
};
