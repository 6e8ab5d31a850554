#pragma once

namespace ui {

// A position in points. It lives in the platform core, beside the other basic
// types, because the script reader names touch positions with it as well as
// the view toolkit.
struct Point {
  double x = 0;
  double y = 0;

  Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
  Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
  bool operator==(const Point&) const = default;
};

}  // namespace ui
