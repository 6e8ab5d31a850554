#pragma once

// A position on the earth in decimal degrees.
struct Coordinate2D {
  double latitude = 0;
  double longitude = 0;

  bool operator==(const Coordinate2D&) const = default;
};
