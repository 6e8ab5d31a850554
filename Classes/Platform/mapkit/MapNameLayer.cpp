/*
 * Letters again the street and place names that annotation views cover. Each draw reads the city,
 * zoom, projection and annotation frames afresh from the map, so nothing here can go stale. Labels
 * of the nearest whole zoom level are scaled like the tiles, and those whose box meets a mark go
 * to CityMapPainter.
 */
#include "mapkit/MapNameLayer.h"

#include "mapkit/CityMapPainter.h"
#include "mapkit/MapView.h"

#include <algorithm>
#include <cmath>

namespace mapkit {
namespace {

bool coversAny(const std::vector<ui::Rect>& marks, const ui::Rect& box) {
  return std::any_of(marks.begin(), marks.end(), [&](const ui::Rect& mark) { return mark.intersects(box); });
}

}  // namespace

// Keeps a reference, so the map must outlive the layer.
MapNameLayer::MapNameLayer(const MapView& map) : ui::View(map.bounds()), map_(map) {
  setUserInteractionEnabled(false);
  setBackgroundColor(ui::Color::clearColor());
}

void MapNameLayer::draw(cairo_t* cr) const {
  const auto& city = map_.cityMap();
  if (!city) return;
  // Zoom 16.25 takes the labels of level 16 and draws them 2^0.25, about 1.19, times as large.
  const int zoom = static_cast<int>(std::lround(map_.zoomLevel()));
  if (zoom < CityLabels::kStreetsFromZoom) return;
  const std::vector<ui::Rect> marks = map_.annotationViewFrames();
  if (marks.empty()) return;
  // The tiles letter the names of the nearest whole zoom level, stretched.
  const double scale = std::exp2(map_.zoomLevel() - zoom);
  const MapProjection where = map_.projection();
  const CityLabels& labels = city->labelsAt(zoom);
  for (const CityLabels::StreetLabel& label : labels.streets()) {
    const ui::Point at = where.pointFor(label.centre);
    // The turned name lies within the square of its longer side.
    const double half = std::max(label.size.width, label.size.height) * scale / 2;
    if (coversAny(marks, {at.x - half, at.y - half, 2 * half, 2 * half}))
      CityMapPainter::drawStreetName(cr, label, at, scale);
  }
  for (const CityLabels::PlaceLabel& label : labels.places()) {
    const ui::Point at = where.pointFor(label.place->point);
    const ui::Size size{label.size.width * scale, label.size.height * scale};
    const double dot = CityLabels::kPlaceDotRadius * scale;
    const ui::Rect box = CityLabels::placeLabelBox(at, size);
    // Reaches from the label's top to the dot's lower edge, so a mark on the dot alone also brings
    // the name back.
    if (coversAny(marks, {box.x(), box.y(), box.width(), at.y + dot - box.y()}))
      CityMapPainter::drawPlaceName(cr, label, at, scale);
  }
}

}  // namespace mapkit
