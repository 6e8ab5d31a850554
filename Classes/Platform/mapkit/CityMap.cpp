/*
 * Turns the text of a city document into map points and hands out the labels laid out for it.
 * fromJson parses the text, reads streets and areas strictly and places leniently, then unites the
 * feature bounds into those of the map. The result is shared as const, so the only thing that
 * still changes afterwards is the label cache, which labelsAt fills one zoom level at a time.
 */
#include "mapkit/CityMap.h"

#include "mapkit/CityLabels.h"
#include "mapkit/Mercator.h"

#include <nlohmann/json.hpp>

namespace mapkit {
namespace {

using Json = nlohmann::json;

// Map points of a list of [lon, lat] pairs, and their bounds; throws on any other shape.
std::vector<MapPoint> pointsOf(const Json& list, MapRect& bounds) {
  std::vector<MapPoint> points;
  for (const Json& pair : list.get_ref<const Json::array_t&>()) {
    // The pairs hold longitude first while the coordinate takes latitude first, hence index 1
    // before index 0.
    const MapPoint point = Mercator::mapPointForCoordinate({pair.at(1).get<double>(), pair.at(0).get<double>()});
    // The first point replaces whatever rectangle the caller passed in, so only the list's own
    // points count. An empty list leaves the bounds untouched.
    bounds = points.empty() ? MapRect{point, 0, 0} : bounds.united({point, 0, 0});
    points.push_back(point);
  }
  return points;
}

std::vector<CityMap::Area> areasOf(const Json& list) {
  std::vector<CityMap::Area> areas;
  for (const Json& entry : list.get_ref<const Json::array_t&>()) {
    CityMap::Area area;
    // A missing name becomes an empty one, but a name that is not a string throws and so rejects
    // the document.
    area.name = entry.value("name", std::string{});
    area.ring = pointsOf(entry.at("ring"), area.bounds);
    // Fewer than three points enclose no surface, so such a ring is dropped without failing the
    // document.
    if (area.ring.size() >= 3) areas.push_back(std::move(area));
  }
  return areas;
}

// The places that have a name and a [lon, lat] location; a place of any other
// shape is left out, and the rest of the map stands.
std::vector<CityMap::Place> placesOf(const Json& document) {
  std::vector<CityMap::Place> places;
  const auto list = document.find("places");
  if (list == document.end() || !list->is_array()) return places;
  for (const Json& entry : *list) {
    if (!entry.is_object()) continue;
    const auto name = entry.find("name");
    const auto location = entry.find("location");
    if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) continue;
    if (location == entry.end() || !location->is_array() || location->size() != 2 || !location->at(0).is_number() ||
        !location->at(1).is_number())
      continue;
    places.push_back({name->get<std::string>(), Mercator::mapPointForCoordinate(
                                                     {location->at(1).get<double>(), location->at(0).get<double>()})});
  }
  return places;
}

}  // namespace

// The measured name sizes are shared by all zoom levels. Labels are held by pointer and keep
// pointers into the map's own names and places, so they must not outlive it.
struct CityMap::LabelCache {
  CityLabels::NameWidths widths;
  std::map<int, std::unique_ptr<const CityLabels>> byZoom;
};

CityMap::CityMap() = default;

// Defined here because destroying the cache needs the complete LabelCache type, which the header
// only declares.
CityMap::~CityMap() = default;

const CityLabels& CityMap::labelsAt(int zoom) const {
  if (!labels_) labels_ = std::make_unique<LabelCache>();
  // The lookup inserts an empty slot for a new level, filled on the next line. The returned
  // reference holds for as long as the map lives.
  auto& labels = labels_->byZoom[zoom];
  if (!labels) labels = std::make_unique<const CityLabels>(*this, zoom, labels_->widths);
  return *labels;
}

std::shared_ptr<const CityMap> CityMap::fromJson(const std::string& text) {
  // With exceptions turned off, malformed text yields a discarded value, which is not an object,
  // so one test covers both cases.
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return nullptr;
  auto map = std::make_shared<CityMap>();
  try {
    for (const Json& entry : document.at("streets").get_ref<const Json::array_t&>()) {
      Street street;
      street.name = entry.value("name", std::string{});
      street.points = pointsOf(entry.at("points"), street.bounds);
      if (street.points.size() >= 2) map->streets_.push_back(std::move(street));
    }
    map->blocks_ = areasOf(document.at("blocks"));
    map->water_ = areasOf(document.at("water"));
    map->parks_ = areasOf(document.at("parks"));
    map->places_ = placesOf(document);
  } catch (const Json::exception&) {
    return nullptr;
  }
  // A city without streets counts as no map, which also guarantees the front element read next.
  if (map->streets_.empty()) return nullptr;
  map->bounds_ = map->streets_.front().bounds;
  for (const Street& street : map->streets_) map->bounds_ = map->bounds_.united(street.bounds);
  for (const auto* areas : {&map->blocks_, &map->water_, &map->parks_}) {
    for (const Area& area : *areas) map->bounds_ = map->bounds_.united(area.bounds);
  }
  return map;
}

}  // namespace mapkit
