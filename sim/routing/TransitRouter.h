#pragma once

#include "geo/GeoPoint.h"
#include "routing/TransitNetwork.h"

#include <vector>

namespace bussim {

// One leg of a journey: a walk, or a ride on one trip of one route.
struct JourneyLeg {
    enum class Kind { Walk, Ride };

    Kind kind = Kind::Walk;
    // Stops at the two ends; -1 stands for the journey's start or end point.
    int fromStop = -1;
    int toStop = -1;
    // Rides only: the route, its trip and the positions boarded and left.
    int route = -1;
    int trip = -1;
    int boardPosition = -1;
    int alightPosition = -1;
    // Seconds of the day: when the leg starts (a ride: when its vehicle leaves) and ends.
    int startTime = 0;
    int endTime = 0;
    // Walks only: the metres walked.
    double metres = 0;
};

struct Journey {
    std::vector<JourneyLeg> legs;
    int departure = 0;
    int arrival = 0;
    int rides = 0;
    double walkingMetres = 0;
};

// A round-based public-transit router: round k finds, for every stop, the journeys
// of k rides that no other journey of at most k rides beats on both arrival time and
// walking, riding every route from the stops that the round before reached, then
// walking on to the stops nearby. What reaches the end point is filtered to the
// journeys that no other beats on arrival, rides and walking together. Walking the
// whole way counts as a journey of no rides: nothing that arrives after it is offered,
// and it is offered itself when no ride arrives before it.
class TransitRouter {
public:
    static constexpr int kMostRides = 4;
    // The longest walk from the start to a stop, and from a stop to the end.
    static constexpr double kLongestEndWalk = 1000;
    // Journeys that arrive this much later than the earliest one are not offered.
    static constexpr int kLongestDelay = 45 * 60;
    // Walks that differ by less than this count as equal: no journey rides an extra
    // bus to save the few steps across a street.
    static constexpr double kWalkSlack = 200;

    explicit TransitRouter(const TransitNetwork &network) : network_(network) {}

    // The Pareto-optimal journeys leaving `from` at `departure` (seconds of the day),
    // earliest arrival first; none when no ride joins the two points.
    std::vector<Journey> journeys(const GeoPoint &from, const GeoPoint &to, int departure) const;

private:
    const TransitNetwork &network_;
};

} // namespace bussim
