/*
 * Paints a city map through a projection, from the land colour up to the names, and leaves the
 * cairo state as it found it. The area asked for is widened once in draw, and each layer then
 * skips features whose bounds or anchor point lie outside it. Shapes and street widths follow the
 * exact zoom level, while names come from the labels of the nearest whole level. Later layers
 * cover earlier ones, so the order of the calls in draw is part of the picture.
 */
#include "mapkit/CityMapPainter.h"

#include "ui/Painter.h"
#include "ui/TextLayout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace mapkit {
namespace {

// The margin is in map points and is added on every side. At 4 map points per point, the 120
// points asked for by draw become 480, and the width grows by 960.
MapRect inflated(const MapRect& rect, double by) {
  return {{rect.origin.x - by, rect.origin.y - by}, rect.width + 2 * by, rect.height + 2 * by};
}

bool contains(const MapRect& area, MapPoint point) {
  return point.x >= area.origin.x && point.x <= area.maxX() && point.y >= area.origin.y && point.y <= area.maxY();
}

// With no current point after the new path, the first line_to acts as a move_to. The path is left
// open, as streets need it; areas close it themselves.
void tracePath(cairo_t* cr, const std::vector<MapPoint>& points, const MapProjection& projection) {
  cairo_new_path(cr);
  for (const MapPoint& point : points) {
    const ui::Point at = projection.pointFor(point);
    cairo_line_to(cr, at.x, at.y);
  }
}

}  // namespace

const ui::Color CityMapPainter::kLandColor = ui::Color::rgb(242, 239, 233);
const ui::Color CityMapPainter::kBlockColor = ui::Color::rgb(226, 221, 211);
const ui::Color CityMapPainter::kParkColor = ui::Color::rgb(196, 228, 180);
const ui::Color CityMapPainter::kWaterColor = ui::Color::rgb(166, 206, 240);
const ui::Color CityMapPainter::kStreetColor = ui::Color::rgb(255, 255, 255);
const ui::Color CityMapPainter::kStreetCasingColor = ui::Color::rgb(205, 200, 190);
const ui::Color CityMapPainter::kPlaceColor = ui::Color::rgb(176, 82, 40);

void CityMapPainter::draw(cairo_t* cr, const MapProjection& projection, const MapRect& area) const {
  cairo_save(cr);
  ui::Painter::setColor(cr, kLandColor);
  cairo_paint(cr);
  // Features reach past their bounds by half a street and a name's length.
  const MapRect reach = inflated(area, 120 * projection.mapPointsPerPoint);
  // Parks cover blocks, water covers both, and streets run over all three.
  drawAreas(cr, map_.blocks(), kBlockColor, projection, reach);
  drawAreas(cr, map_.parks(), kParkColor, projection, reach);
  drawAreas(cr, map_.water(), kWaterColor, projection, reach);
  drawStreets(cr, projection, reach);
  // A level of 14.4 takes the names of level 14, which include no places; 14.5 rounds to 15, where
  // places begin.
  const int zoom = static_cast<int>(std::lround(zoomLevel_));
  if (zoom >= CityLabels::kStreetsFromZoom) {
    const CityLabels& labels = map_.labelsAt(zoom);
    drawStreetNames(cr, labels, projection, reach);
    drawPlaceNames(cr, labels, projection, reach);
  }
  cairo_restore(cr);
}

void CityMapPainter::drawAreas(cairo_t* cr, const std::vector<CityMap::Area>& areas, ui::Color color,
                               const MapProjection& projection, const MapRect& area) const {
  ui::Painter::setColor(cr, color);
  for (const CityMap::Area& each : areas) {
    // Only the bounds are tested. A ring that touches the area is filled whole, and the surface's
    // clip trims the rest.
    if (!each.bounds.intersects(area)) continue;
    tracePath(cr, each.ring, projection);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

// The width doubles with each zoom level: 4 points at 13 and 8 at 14. The limits take over at 1
// point from level 11 down and at 14 points before level 15, where the formula would give 16.
double CityMapPainter::streetWidth() const { return std::clamp(std::exp2(zoomLevel_ - 13) * 4, 1.0, 14.0); }

void CityMapPainter::drawStreets(cairo_t* cr, const MapProjection& projection, const MapRect& area) const {
  // Round joins and caps fill the outer corner of bends and let streets that end at a shared point
  // meet without a notch.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // All casings first, so that crossings show as one surface.
  for (const auto& [color, width] : {std::pair{kStreetCasingColor, streetWidth() + 1.5}, std::pair{kStreetColor, streetWidth()}}) {
    ui::Painter::setColor(cr, color);
    // The casing is 1.5 points wider than the street, so 0.75 shows on either side once the white
    // pass has run.
    cairo_set_line_width(cr, width);
    for (const CityMap::Street& street : map_.streets()) {
      if (!street.bounds.intersects(area)) continue;
      tracePath(cr, street.points, projection);
      cairo_stroke(cr);
    }
  }
}

void CityMapPainter::drawStreetNames(cairo_t* cr, const CityLabels& labels, const MapProjection& projection,
                                     const MapRect& area) const {
  ui::TextStyle style;
  style.font = ui::Font::system(CityLabels::kFontSize);
  style.color = ui::Color::rgb(90, 86, 80);
  style.alignment = ui::TextAlignment::Center;
  for (const CityLabels::StreetLabel& label : labels.streets()) {
    // A name is tested by its centre only. The widened area lets a name centred just outside still
    // draw the part that reaches in, so neighbouring tiles each paint their share of it.
    if (!contains(area, label.centre)) continue;
    const ui::Point at = projection.pointFor(label.centre);
    cairo_save(cr);
    // Moving the origin to the centre before rotating turns the text about its own middle, which
    // is why the box below is centred on zero. The save and restore around it keep one name's turn
    // out of the next.
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, label.angle);
    ui::TextLayout::draw(cr, *label.name, style,
                         ui::Rect(-label.size.width / 2, -label.size.height / 2, label.size.width, label.size.height));
    cairo_restore(cr);
  }
}

void CityMapPainter::drawPlaceNames(cairo_t* cr, const CityLabels& labels, const MapProjection& projection,
                                    const MapRect& area) const {
  ui::TextStyle style;
  style.font = ui::Font::boldSystem(CityLabels::kFontSize);
  style.color = kPlaceColor;
  style.alignment = ui::TextAlignment::Center;
  ui::Painter::setColor(cr, kPlaceColor);
  for (const CityLabels::PlaceLabel& label : labels.places()) {
    if (!contains(area, label.place->point)) continue;
    const ui::Point at = projection.pointFor(label.place->point);
    // An arc is joined by a line to any current point, so the path is cleared before each dot.
    cairo_new_path(cr);
    cairo_arc(cr, at.x, at.y, CityLabels::kPlaceDotRadius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    // The same box function placed the label when overlaps were checked, so the text lands in the
    // space reserved for it.
    ui::TextLayout::draw(cr, label.place->name, style, CityLabels::placeLabelBox(at, label.size));
  }
}

}  // namespace mapkit
