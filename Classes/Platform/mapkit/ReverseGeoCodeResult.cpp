#include "mapkit/ReverseGeoCodeResult.h"

#include <nlohmann/json.hpp>

namespace mapkit {
namespace {

using Json = nlohmann::json;

// A [longitude, latitude] pair.
Coordinate2D coordinateOf(const Json& pair) {
  return {pair.at(1).get<double>(), pair.at(0).get<double>()};
}

std::string textOf(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<ReverseGeoCodeResult> ReverseGeoCodeResult::fromJson(const std::string& text) {
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  ReverseGeoCodeResult result;
  try {
    result.location = coordinateOf(document.at("location"));
    result.address = textOf(document, "address");
    if (const auto detail = document.find("addressDetail"); detail != document.end() && detail->is_object()) {
      result.addressDetail = {textOf(*detail, "street"), textOf(*detail, "streetNumber")};
    }
    if (const auto pois = document.find("poiList"); pois != document.end()) {
      for (const Json& poi : pois->get_ref<const Json::array_t&>()) {
        result.poiList.push_back({poi.at("name").get<std::string>(), textOf(poi, "address"), coordinateOf(poi.at("location"))});
      }
    }
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  return result;
}

}  // namespace mapkit
