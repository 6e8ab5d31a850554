#pragma once

#include "mapkit/MapRect.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mapkit {

class CityLabels;

// A city's map as the map server sends it, turned into map points: named streets,
// blocks, water and parks as rings, and labelled places (none when the
// document names none). Each feature keeps its bounds so that a
// drawing of part of the city skips the rest.
class CityMap {
 public:
  struct Street {
    std::string name;
    std::vector<MapPoint> points;
    MapRect bounds;
  };
  struct Area {
    std::string name;
    std::vector<MapPoint> ring;
    MapRect bounds;
  };
  // A labelled place of the base map.
  struct Place {
    std::string name;
    MapPoint point;
  };

  // The map of a document, or null when the text is not such a document.
  static std::shared_ptr<const CityMap> fromJson(const std::string& text);

  CityMap();
  ~CityMap();
  CityMap(const CityMap&) = delete;
  CityMap& operator=(const CityMap&) = delete;

  const std::vector<Street>& streets() const { return streets_; }
  const std::vector<Area>& blocks() const { return blocks_; }
  const std::vector<Area>& water() const { return water_; }
  const std::vector<Area>& parks() const { return parks_; }
  const std::vector<Place>& places() const { return places_; }
  // Everything the map holds.
  MapRect bounds() const { return bounds_; }
  // The names lettered at a whole zoom level, worked out on first use and
  // kept with the map (the map itself does not change).
  const CityLabels& labelsAt(int zoom) const;

 private:
  struct LabelCache;

  std::vector<Street> streets_;
  std::vector<Area> blocks_;
  std::vector<Area> water_;
  std::vector<Area> parks_;
  std::vector<Place> places_;
  MapRect bounds_;
  mutable std::unique_ptr<LabelCache> labels_;
};

}  // namespace mapkit
