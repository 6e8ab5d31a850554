/*
 * Answers one transit search: checks the query, turns the two ends into points, has the router
 * find journeys, then sorts, trims and writes them as plans. Each check returns early, so the
 * search runs only on accepted input whose ends are far enough apart.
 */
#include "map/TransitService.h"

#include "clock/SimCalendar.h"
#include "map/MapReplies.h"

#include <algorithm>
#include <tuple>

namespace bussim {

Reply TransitService::answer(const QueryParameters &parameters, double now) const {
    const auto fromLatitude = parameters.number("fromlat");
    const auto fromLongitude = parameters.number("fromlon");
    const auto toLatitude = parameters.number("tolat");
    const auto toLongitude = parameters.number("tolon");
    // An absent policy becomes 3, but one that is present and unreadable, such as "policy=",
    // yields no number and gets the 400 below.
    const auto policy = parameters.has("policy") ? parameters.integer("policy") : std::optional<long long>(3);
    if (parameters.value("city").empty() || !MapReplies::isCoordinate(fromLatitude, fromLongitude) ||
        !MapReplies::isCoordinate(toLatitude, toLongitude) || !policy || *policy < 3 || *policy > 5) {
        return MapReplies::error(400, "city, fromlat, fromlon, tolat, tolon must be given and valid; policy is 3, 4 or 5");
    }
    // GeoPoint takes the longitude first. The dereferences rely on the coordinate check above.
    const GeoPoint from{*fromLongitude, *fromLatitude};
    const GeoPoint to{*toLongitude, *toLatitude};
    if (TransitNetwork::walkingMetres(from, to) < kTooClose) {
        return Reply::json(Json{{"status", 6}});
    }
    const int departure = static_cast<int>(SimCalendar::timeOfDay(now));
    const std::vector<Journey> journeys = inPolicyOrder(router_.journeys(from, to, departure), static_cast<int>(*policy));
    if (journeys.empty()) {
        return Reply::json(Json{{"status", 5}});
    }
    Json plans = Json::array();
    for (const Journey &journey : journeys) {
        plans.push_back(writer_.plan(journey, from, to));
    }
    return Reply::json(Json{{"plans", std::move(plans)}});
}

std::vector<Journey> TransitService::inPolicyOrder(std::vector<Journey> journeys, int policy) {
    // The branches must return the same tuple type for the lambda's return type to be deduced,
    // hence the casts to double. Given one ride arriving at 900 and two rides arriving at 800,
    // policy 4 puts the single ride first and policy 3 puts it second.
    const auto key = [policy](const Journey &journey) {
        switch (policy) {
        case 4:
            return std::tuple(static_cast<double>(journey.rides), static_cast<double>(journey.arrival), journey.walkingMetres);
        case 5:
            return std::tuple(journey.walkingMetres, static_cast<double>(journey.arrival), static_cast<double>(journey.rides));
        default:
            return std::tuple(static_cast<double>(journey.arrival), static_cast<double>(journey.rides), journey.walkingMetres);
        }
    };
    // Journeys with equal keys keep the router's order. The cut to `kMostPlans` must follow the
    // sort, or a preferred journey could be dropped.
    std::stable_sort(journeys.begin(), journeys.end(),
                     [&](const Journey &a, const Journey &b) { return key(a) < key(b); });
    if (journeys.size() > kMostPlans) {
        journeys.resize(kMostPlans);
    }
    return journeys;
}

} // namespace bussim
