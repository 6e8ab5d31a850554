#pragma once

#include "mapkit/CityLabels.h"
#include "mapkit/CityMap.h"
#include "mapkit/MapProjection.h"
#include "ui/Color.h"

typedef struct _cairo cairo_t;

namespace mapkit {

// Draws a city map: land, blocks, parks, water, then the streets, whose width
// follows the zoom level, and the names CityLabels places at that level:
// streets' along them, places' above their dots.
class CityMapPainter {
 public:
  static const ui::Color kLandColor;
  static const ui::Color kBlockColor;
  static const ui::Color kParkColor;
  static const ui::Color kWaterColor;
  static const ui::Color kStreetColor;
  static const ui::Color kStreetCasingColor;
  static const ui::Color kPlaceColor;

  CityMapPainter(const CityMap& map, double zoomLevel) : map_(map), zoomLevel_(zoomLevel) {}

  // Draws what lies in `area` (map points) through the projection.
  void draw(cairo_t* cr, const MapProjection& projection, const MapRect& area) const;

 private:
  void drawAreas(cairo_t* cr, const std::vector<CityMap::Area>& areas, ui::Color color, const MapProjection& projection,
                 const MapRect& area) const;
  void drawStreets(cairo_t* cr, const MapProjection& projection, const MapRect& area) const;
  void drawStreetNames(cairo_t* cr, const CityLabels& labels, const MapProjection& projection,
                       const MapRect& area) const;
  void drawPlaceNames(cairo_t* cr, const CityLabels& labels, const MapProjection& projection,
                      const MapRect& area) const;
  double streetWidth() const;

  const CityMap& map_;
  double zoomLevel_;
};

}  // namespace mapkit
