#pragma once

#include "ui/View.h"

namespace mapkit {

class MapView;

// The names of the city map lettered again over the annotation views that
// would hide them, as a map kit letters its names above its marks: a
// street's or a place's name that a mark covers stays readable. It lies over
// the annotation views and under the bubble, draws only those names, and
// takes no touches.
class MapNameLayer : public ui::View {
 public:
  explicit MapNameLayer(const MapView& map);

  void draw(cairo_t* cr) const override;
  std::string className() const override { return "MapNameLayer"; }

 private:
  const MapView& map_;
};

}  // namespace mapkit
