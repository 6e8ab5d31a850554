/*
 * Turns a reply body into a page of places, all or nothing: a missing or mistyped field gives no
 * result, not a partly filled one.
 */
#include "mapkit/PoiResult.h"

#include "mapkit/MapJson.h"

namespace mapkit {

using MapJson::Json;

std::optional<PoiResult> PoiResult::fromJson(const std::string& text) {
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  PoiResult result;
  try {
    result.totalPoiNum = document.at("total").get<int>();
    result.currentPageIndex = document.at("page").get<int>();
    result.pageNum = document.at("pages").get<int>();
    // get_ref throws when "places" is not an array; a plain loop would walk an object's values.
    for (const Json& place : document.at("places").get_ref<const Json::array_t&>()) {
      result.poiInfoList.push_back(MapJson::poiOf(place));
    }
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  return result;
}

}  // namespace mapkit
