/*
 * Reads a bus line from JSON, all or nothing: a missing required key or a wrong type anywhere
 * gives nullopt, not a partial line.
 */
#include "mapkit/BusLineResult.h"

#include <nlohmann/json.hpp>

namespace mapkit {
namespace {

using Json = nlohmann::json;

// The order is swapped: [1.5, 2.5] becomes {2.5, 1.5}. at() throws on a short array, which
// fromJson() catches.
Coordinate2D coordinateOf(const Json& pair) { return {pair.at(1).get<double>(), pair.at(0).get<double>()}; }

}  // namespace

std::optional<BusLineResult> BusLineResult::fromJson(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which is_object() also rejects.
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  BusLineResult result;
  try {
    result.uid = document.at("uid").get<std::string>();
    // A missing name reads as empty, but one of another type still throws.
    result.name = document.value("name", std::string{});
    for (const Json& station : document.at("stations").get_ref<const Json::array_t&>()) {
      result.stations.push_back({station.at("title").get<std::string>(), coordinateOf(station.at("position"))});
    }
    for (const Json& step : document.at("steps").get_ref<const Json::array_t&>()) {
      std::vector<Coordinate2D> points;
      for (const Json& pair : step.get_ref<const Json::array_t&>()) points.push_back(coordinateOf(pair));
      result.steps.push_back(std::move(points));
    }
  } catch (const Json::exception&) {
    return std::nullopt;
  }
  return result;
}

}  // namespace mapkit
