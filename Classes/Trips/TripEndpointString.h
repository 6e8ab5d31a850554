#pragma once

#include <optional>
#include <string>

#include "Coordinate2D.h"

// A trip end as the plan list receives it: longitude and latitude joined by
// a comma. Each part reads as a single-precision number as the callers write
// it: leading blanks skipped, anything after the number ignored, a part that
// is no number reads as 0.
class TripEndpointString {
 public:
  // Nothing for a text without a comma: it names no point.
  static std::optional<Coordinate2D> read(const std::string& text);
  static float numberOf(const std::string& part);
};
