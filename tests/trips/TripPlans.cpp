/*
 * Builds transit plans from constant coordinates and texts: ride() and walk() each make one step,
 * plan() adds length, duration and end points, and twoLines() joins them into a ready trip.
 */
#include "TripPlans.h"

#include "mapkit/Mercator.h"

namespace TripPlans {

using mapkit::TransitStep;

namespace {

// Points along a street of the demo city, a little further for each step.
std::vector<mapkit::MapPoint> course(double offset) {
  // Two points 0.005 degrees apart on each axis. A walk uses offset 0 and starts at 32.04, 118.78;
  // a ride uses 0.01 and starts at 32.05, 118.79, so their lines do not overlap.
  return {mapkit::Mercator::mapPointForCoordinate({32.04 + offset, 118.78 + offset}),
          mapkit::Mercator::mapPointForCoordinate({32.045 + offset, 118.785 + offset})};
}

}  // namespace

TransitStep ride(const std::string& title, int stops, TransitStep::Kind kind, const std::string& from,
                 const std::string& to) {
  TransitStep step;
  step.kind = kind;
  // The id follows from the title, so 1路 gets "uid-1路" and tests can tell rides apart in request
  // URLs.
  step.vehicleInfo = mapkit::StepLine{title, "uid-" + title, stops};
  step.distance = 1000;
  step.instruction = "乘坐" + title + "，在" + to + "下车";
  step.entrance = {from, {32.04, 118.78}};
  step.exit = {to, {32.045, 118.785}};
  step.points = course(0.01);
  return step;
}

TransitStep walk(int metres, const std::string& instruction) {
  TransitStep step;
  step.kind = TransitStep::Kind::Walking;
  step.distance = metres;
  step.instruction = instruction;
  step.entrance = {"起点", {32.03, 118.77}};
  step.exit = {"鼓楼", {32.04, 118.78}};
  step.points = course(0);
  return step;
}

mapkit::TransitPlan plan(std::vector<TransitStep> steps, int distance, int days, int hours, int minutes) {
  mapkit::TransitPlan result;
  result.steps = std::move(steps);
  result.distance = distance;
  result.days = days;
  result.hours = hours;
  result.minutes = minutes;
  result.starting = {32.03, 118.77};
  result.terminal = {32.06, 118.80};
  return result;
}

mapkit::TransitPlan twoLines() {
  // The first ride takes the default stops and ends at 新街口, which is where the second one boards.
  return plan({walk(120), ride("1路", 5), ride("2路", 3, TransitStep::Kind::Bus, "新街口", "夫子庙"), walk(80)});
}

}  // namespace TripPlans
