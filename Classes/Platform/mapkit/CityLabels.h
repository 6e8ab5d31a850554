#pragma once

#include "mapkit/CityMap.h"
#include "ui/Font.h"
#include "ui/Rect.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace mapkit {

// Where a city map's names go at one whole zoom level, worked out once for
// the whole city so that every tile letters the same ones. Street names come
// first, each laid along a stretch of its street long enough on screen to
// hold it; then the labelled places, in the order the map lists them. A
// name that would overlap one already placed is left out, so no two names
// overlap at any zoom level. Boxes are in the zoom level's world points
// (map points divided by the points per screen point).
class CityLabels {
 public:
  static constexpr double kFontSize = 10;
  // Places are lettered (and can be tapped) from this zoom level on.
  static constexpr double kPlacesFromZoom = 14.5;
  // Street names are looked for from this zoom level on; below it the city
  // is too small for any to fit.
  static constexpr int kStreetsFromZoom = 13;
  static constexpr double kPlaceDotRadius = 3;
  // Clear space kept between any two names.
  static constexpr double kSpacing = 3;
  // A street's name stays at least this far from its own name elsewhere.
  static constexpr double kRepeatSpacing = 240;

  // The size of a name in its font, measured once for every zoom level.
  class NameWidths {
   public:
    ui::Size streetName(const std::string& name);
    ui::Size placeName(const std::string& name);

   private:
    static ui::Size sizeOf(std::unordered_map<std::string, ui::Size>& known, const std::string& name,
                           const ui::Font& font);

    std::unordered_map<std::string, ui::Size> streets_;
    std::unordered_map<std::string, ui::Size> places_;
  };

  struct PlaceLabel {
    const CityMap::Place* place;
    ui::Size size;
  };
  struct StreetLabel {
    const std::string* name;
    MapPoint centre;
    // Radians, turned so that the text never reads upside down.
    double angle;
    ui::Size size;
  };

  CityLabels(const CityMap& map, int zoom, NameWidths& widths);

  static bool placesShown(double zoomLevel) { return zoomLevel >= kPlacesFromZoom; }
  // The place's name box above its dot, the dot being at `dot` on screen.
  static ui::Rect placeLabelBox(ui::Point dot, ui::Size size) {
    return {dot.x - size.width / 2, dot.y - kPlaceDotRadius - size.height, size.width, size.height};
  }

  const std::vector<PlaceLabel>& places() const { return places_; }
  const std::vector<StreetLabel>& streets() const { return streets_; }

 private:
  class Space;

  void placeStreetNames(const CityMap& map, NameWidths& widths, Space& space);
  void placeStreetName(const CityMap::Street& street, ui::Size size, Space& space);
  void placePlaces(const CityMap& map, NameWidths& widths, Space& space);
  ui::Point onScreen(MapPoint point) const { return {point.x / perPoint_, point.y / perPoint_}; }

  double perPoint_;
  std::vector<PlaceLabel> places_;
  std::vector<StreetLabel> streets_;
};

}  // namespace mapkit
