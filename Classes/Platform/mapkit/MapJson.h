#pragma once

#include "Coordinate2D.h"
#include "mapkit/PoiInfo.h"

#include <nlohmann/json.hpp>

#include <string>

namespace mapkit {

// How the map server writes its values. Each reader throws a
// nlohmann::json::exception for a value of the wrong shape, so that a
// result's parser can refuse the whole body at one place.
namespace MapJson {

using Json = nlohmann::json;

// A [longitude, latitude] pair, and back.
Coordinate2D coordinateOf(const Json& pair);
Json pairOf(Coordinate2D coordinate);
// The text under the key; empty when absent or not a text.
std::string textOf(const Json& object, const char* key);
// {"name", "address" (a text or null), "location"}.
PoiInfo poiOf(const Json& place);
Json placeOf(const PoiInfo& poi);

}  // namespace MapJson
}  // namespace mapkit
