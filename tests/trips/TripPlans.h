#pragma once

#include <string>
#include <vector>

#include "mapkit/TransitRouteResult.h"

// Small transit plans for the plan pages' tests.
namespace TripPlans {

// A ride on a line titled `title` (kit id "uid-<title>") from `from` to `to`.
mapkit::TransitStep ride(const std::string& title, int stops,
                         mapkit::TransitStep::Kind kind = mapkit::TransitStep::Kind::Bus,
                         const std::string& from = "鼓楼", const std::string& to = "新街口");
mapkit::TransitStep walk(int metres, const std::string& instruction = "步行到车站");
// A plan of the steps, 6543 m long and 1 hour 5 minutes unless told.
mapkit::TransitPlan plan(std::vector<mapkit::TransitStep> steps, int distance = 6543, int days = 0, int hours = 1,
                         int minutes = 5);
// Walk 120 m, ride 1路 5 stops, ride 2路 3 stops, walk 80 m.
mapkit::TransitPlan twoLines();

}  // namespace TripPlans
