#pragma once

#include "mapkit/Annotation.h"

// A mark of the plan map: the start (0), the end (1), or where a bus (2),
// subway (3) or walking (4) step begins. A walking mark's icon is turned by
// `degree` degrees.
class RouteAnnotation : public mapkit::Annotation {
 public:
  enum Type { kStart = 0, kEnd = 1, kBus = 2, kRail = 3, kWalk = 4 };

  int type() const { return type_; }
  void setType(int type) { type_ = type; }
  int degree() const { return degree_; }
  void setDegree(int degree) { degree_ = degree; }

 private:
  int type_ = kStart;
  int degree_ = 0;
};
