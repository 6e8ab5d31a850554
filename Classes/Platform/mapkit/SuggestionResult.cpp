/*
 * Reads a suggestion reply into parallel lists of names and coordinates. The keyword stays empty
 * here; the search fills it in.
 */
#include "mapkit/SuggestionResult.h"

#include "mapkit/MapJson.h"

namespace mapkit {

using MapJson::Json;

std::optional<SuggestionResult> SuggestionResult::fromJson(const std::string& text) {
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  SuggestionResult result;
  try {
    for (const Json& name : document.at("keyList").get_ref<const Json::array_t&>()) {
      result.keyList.push_back(name.get<std::string>());
    }
    for (const Json& point : document.at("ptList").get_ref<const Json::array_t&>()) {
      result.ptList.push_back(MapJson::coordinateOf(point));
    }
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  // Names and points belong together by index, so three names with two points count as a broken
  // reply.
  if (result.keyList.size() != result.ptList.size()) return std::nullopt;
  return result;
}

}  // namespace mapkit
