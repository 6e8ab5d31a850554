#pragma once

#include "mapkit/Polyline.h"

// The course of one plan step on the plan map, with its step's type (2 bus,
// 3 subway, 4 walking, as RouteAnnotation; 0 for any other step).
class RoutePolyline : public mapkit::Polyline {
 public:
  using mapkit::Polyline::Polyline;

  int type() const { return type_; }
  void setType(int type) { type_ = type; }

 private:
  int type_ = 0;
};
