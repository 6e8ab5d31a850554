#pragma once

#include "mapkit/Polyline.h"
#include "ui/Color.h"

#include <memory>

typedef struct _cairo cairo_t;

namespace mapkit {

struct MapProjection;

// How a polyline is drawn: a stroke of the given width in points, with a fill
// colour drawn under it as a slightly narrower core.
class PolylineView {
 public:
  explicit PolylineView(std::shared_ptr<const Polyline> polyline) : polyline_(std::move(polyline)) {}

  const Polyline& polyline() const { return *polyline_; }
  ui::Color fillColor() const { return fillColor_; }
  void setFillColor(ui::Color color) { fillColor_ = color; }
  ui::Color strokeColor() const { return strokeColor_; }
  void setStrokeColor(ui::Color color) { strokeColor_ = color; }
  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; }
  // A dashed line leaves gaps of its own width's order along the course.
  bool isDashed() const { return dashed_; }
  void setDashed(bool dashed) { dashed_ = dashed; }

  void draw(cairo_t* cr, const MapProjection& projection) const;

 private:
  std::shared_ptr<const Polyline> polyline_;
  ui::Color fillColor_ = ui::Color::clearColor();
  ui::Color strokeColor_ = ui::Color::rgb(0, 0, 255);
  bool dashed_ = false;
  double lineWidth_ = 1;
};

}  // namespace mapkit
