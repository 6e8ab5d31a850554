/*
 * Translates between the map server's JSON and the kit's coordinates and places. Place and
 * coordinate readers let the JSON library's exceptions out to the caller, whereas textOf() answers
 * with an empty string.
 */
#include "mapkit/MapJson.h"

namespace mapkit::MapJson {

Coordinate2D coordinateOf(const Json& pair) {
  if (!pair.is_array() || pair.size() != 2) throw Json::type_error::create(302, "a coordinate is two numbers", &pair);
  // Longitude comes first in the pair: [118.5, 32.25] is latitude 32.25, longitude 118.5.
  return {pair.at(1).get<double>(), pair.at(0).get<double>()};
}

Json pairOf(Coordinate2D coordinate) { return Json::array({coordinate.longitude, coordinate.latitude}); }

std::string textOf(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

PoiInfo poiOf(const Json& place) {
  PoiInfo poi{place.at("name").get<std::string>(), std::nullopt, coordinateOf(place.at("location"))};
  // An absent address and a null one both leave the optional unset.
  if (const auto address = place.find("address"); address != place.end() && !address->is_null()) {
    poi.address = address->get<std::string>();
  }
  return poi;
}

Json placeOf(const PoiInfo& poi) {
  return Json{{"name", poi.name}, {"address", poi.address ? Json(*poi.address) : Json()}, {"location", pairOf(poi.pt)}};
}

}  // namespace mapkit::MapJson
