/*
 * Reads a reverse geocoder's reply. The location is required, while the address parts and the
 * nearby places may be absent.
 */
#include "mapkit/ReverseGeoCodeResult.h"

#include "mapkit/MapJson.h"

namespace mapkit {

using MapJson::Json;

std::optional<ReverseGeoCodeResult> ReverseGeoCodeResult::fromJson(const std::string& text) {
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  ReverseGeoCodeResult result;
  try {
    result.location = MapJson::coordinateOf(document.at("location"));
    result.address = MapJson::textOf(document, "address");
    // A detail that is null or not an object is skipped, leaving both parts empty.
    if (const auto detail = document.find("addressDetail"); detail != document.end() && detail->is_object()) {
      result.addressDetail = {MapJson::textOf(*detail, "street"), MapJson::textOf(*detail, "streetNumber")};
    }
    // Stricter than addressDetail: a poiList that is present but not an array, null included,
    // discards the whole result.
    if (const auto pois = document.find("poiList"); pois != document.end()) {
      for (const Json& poi : pois->get_ref<const Json::array_t&>()) result.poiList.push_back(MapJson::poiOf(poi));
    }
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  return result;
}

}  // namespace mapkit
