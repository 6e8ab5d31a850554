/*
 * Converts transit plans between the map server's JSON and the kit's structures. Reading goes down
 * from the result to its plans, their steps and each step's points. The step helpers throw on a
 * bad value, TransitPlan::fromJson turns that into no plan, and one such plan discards the whole
 * reply. Writing uses the same keys, so that a written plan can be read again.
 */
#include "mapkit/TransitRouteResult.h"

#include "mapkit/MapJson.h"
#include "mapkit/Mercator.h"

namespace mapkit {
namespace {

using MapJson::Json;

// Throws a Json exception for a missing or mistyped field; the catch in TransitPlan::fromJson
// handles it.
StepPoint stepPointOf(const Json& point) {
  return {point.at("title").get<std::string>(), MapJson::coordinateOf(point.at("location"))};
}

Json jsonOf(const StepPoint& point) { return Json{{"title", point.title}, {"location", MapJson::pairOf(point.location)}}; }

TransitStep::Kind kindOf(const Json& type) {
  const int kind = type.get<int>();
  // Checked before the cast, which would accept a 3 and give a value that is no Kind. Throwing a
  // Json exception lets the same catch cover it.
  if (kind < 0 || kind > 2) throw Json::out_of_range::create(401, "a step kind is 0, 1 or 2", &type);
  return static_cast<TransitStep::Kind>(kind);
}

TransitStep stepOf(const Json& step) {
  TransitStep result;
  result.kind = kindOf(step.at("type"));
  // A bus or subway leg must have a line; one given on a walking leg is ignored.
  if (result.kind != TransitStep::Kind::Walking) {
    const Json& line = step.at("line");
    result.vehicleInfo = StepLine{line.at("title").get<std::string>(), line.at("uid").get<std::string>(),
                                  line.at("stops").get<int>()};
  }
  result.distance = step.at("distance").get<int>();
  result.instruction = step.at("instruction").get<std::string>();
  result.entrance = stepPointOf(step.at("entrance"));
  result.exit = stepPointOf(step.at("exit"));
  for (const Json& point : step.at("points").get_ref<const Json::array_t&>()) {
    result.points.push_back(Mercator::mapPointForCoordinate(MapJson::coordinateOf(point)));
  }
  return result;
}

Json jsonOf(const TransitStep& step) {
  Json points = Json::array();
  // Undoes the projection made in stepOf, since the JSON holds coordinates and not map points.
  for (const MapPoint& point : step.points) points.push_back(MapJson::pairOf(Mercator::coordinateForMapPoint(point)));
  Json result{{"type", static_cast<int>(step.kind)},
              {"distance", step.distance},
              {"instruction", step.instruction},
              {"entrance", jsonOf(step.entrance)},
              {"exit", jsonOf(step.exit)},
              {"points", std::move(points)}};
  // The key is left out when there is no line. A bus or subway leg needs vehicleInfo set, or
  // stepOf will refuse the written plan.
  if (step.vehicleInfo) {
    result["line"] = {{"title", step.vehicleInfo->title},
                      {"uid", step.vehicleInfo->uid},
                      {"stops", step.vehicleInfo->passStationNum}};
  }
  return result;
}

}  // namespace

std::optional<TransitPlan> TransitPlan::fromJson(const nlohmann::json& plan) {
  try {
    TransitPlan result;
    for (const Json& step : plan.at("steps").get_ref<const Json::array_t&>()) result.steps.push_back(stepOf(step));
    result.distance = plan.at("distance").get<int>();
    const Json& duration = plan.at("duration");
    // The three parts are taken as they come, without carrying over: 90 minutes is expected as 0
    // days, 1 hour and 30 minutes.
    result.days = duration.at("days").get<int>();
    result.hours = duration.at("hours").get<int>();
    result.minutes = duration.at("minutes").get<int>();
    result.starting = MapJson::coordinateOf(plan.at("starting"));
    result.terminal = MapJson::coordinateOf(plan.at("terminal"));
    return result;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

nlohmann::json TransitPlan::toJson() const {
  Json legs = Json::array();
  for (const TransitStep& step : steps) legs.push_back(jsonOf(step));
  return Json{{"steps", std::move(legs)},
              {"distance", distance},
              {"duration", {{"days", days}, {"hours", hours}, {"minutes", minutes}}},
              {"starting", MapJson::pairOf(starting)},
              {"terminal", MapJson::pairOf(terminal)}};
}

std::optional<TransitRouteResult> TransitRouteResult::fromJson(const std::string& text) {
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  const auto plans = document.find("plans");
  // An empty array passes and gives a result with no plans; a missing one is a broken reply.
  if (plans == document.end() || !plans->is_array()) return std::nullopt;
  TransitRouteResult result;
  for (const Json& plan : *plans) {
    auto parsed = TransitPlan::fromJson(plan);
    if (!parsed) return std::nullopt;
    result.plans.push_back(std::move(*parsed));
  }
  return result;
}

}  // namespace mapkit
