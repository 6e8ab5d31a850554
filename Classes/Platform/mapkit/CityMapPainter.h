#pragma once

#include "mapkit/CityMap.h"
#include "mapkit/MapProjection.h"
#include "ui/Color.h"

typedef struct _cairo cairo_t;

namespace mapkit {

// Draws a city map: land, blocks, parks, water, then the streets with their names,
// whose width and lettering follow the zoom level, and the labelled places.
class CityMapPainter {
 public:
  static const ui::Color kLandColor;
  static const ui::Color kBlockColor;
  static const ui::Color kParkColor;
  static const ui::Color kWaterColor;
  static const ui::Color kStreetColor;
  static const ui::Color kStreetCasingColor;
  static const ui::Color kPlaceColor;
  // Streets and places are lettered from this zoom level on.
  static constexpr double kNamesFromZoom = 14.5;
  // A place's dot, with its name centred above it in a box of this size.
  static constexpr double kPlaceDotRadius = 3;
  static constexpr double kPlaceLabelWidth = 120;
  static constexpr double kPlaceLabelHeight = 16;

  // Whether the map letters names at the zoom level.
  static bool letters(double zoomLevel) { return zoomLevel >= kNamesFromZoom; }

  CityMapPainter(const CityMap& map, double zoomLevel) : map_(map), zoomLevel_(zoomLevel) {}

  // Draws what lies in `area` (map points) through the projection.
  void draw(cairo_t* cr, const MapProjection& projection, const MapRect& area) const;

 private:
  void drawAreas(cairo_t* cr, const std::vector<CityMap::Area>& areas, ui::Color color, const MapProjection& projection,
                 const MapRect& area) const;
  void drawStreets(cairo_t* cr, const MapProjection& projection, const MapRect& area) const;
  void drawStreetNames(cairo_t* cr, const MapProjection& projection, const MapRect& area) const;
  void drawPlaceNames(cairo_t* cr, const MapProjection& projection, const MapRect& area) const;
  double streetWidth() const;

  const CityMap& map_;
  double zoomLevel_;
};

}  // namespace mapkit
