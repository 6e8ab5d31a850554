/*
 * Strokes one path twice: at full width in the stroke colour, then at half width in the fill
 * colour on top.
 */
#include "mapkit/PolylineView.h"

#include "mapkit/MapProjection.h"
#include "ui/Painter.h"

#include <cairo.h>

namespace mapkit {

void PolylineView::draw(cairo_t* cr, const MapProjection& projection) const {
  const auto& points = polyline_->points();
  if (points.size() < 2) return;
  cairo_save(cr);
  cairo_new_path(cr);
  for (const MapPoint& point : points) {
    const ui::Point at = projection.pointFor(point);
    // Without a current point cairo_line_to acts as a move, so the first point needs no special
    // case.
    cairo_line_to(cr, at.x, at.y);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (dashed_) {
    // Width 4 gives dashes and gaps of 8.
    const double dashes[] = {lineWidth_ * 2, lineWidth_ * 2};
    cairo_set_dash(cr, dashes, 2, 0);
  }
  ui::Painter::setColor(cr, strokeColor_);
  cairo_set_line_width(cr, lineWidth_);
  cairo_stroke_preserve(cr);
  ui::Painter::setColor(cr, fillColor_);
  cairo_set_line_width(cr, lineWidth_ * 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace mapkit
