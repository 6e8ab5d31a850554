/*
 * Turns a routed journey into the JSON of a plan. plan writes the legs in order, with walkStep or
 * rideStep for each, and adds up the distances those steps report. Both take their entrance and
 * exit from endOf, which chooses between a stop of the network and an end of the journey. Stops
 * and routes are looked up by index, so a journey must come from the same network this writer
 * holds.
 */
#include "map/TransitPlanWriter.h"

#include "map/MapReplies.h"

#include <cmath>

namespace bussim {

Json TransitPlanWriter::plan(const Journey &journey, const GeoPoint &from, const GeoPoint &to) const {
    Json steps = Json::array();
    long long distance = 0;
    for (const JourneyLeg &leg : journey.legs) {
        Json step = leg.kind == JourneyLeg::Kind::Walk ? walkStep(leg, from, to) : rideStep(leg);
        // A change at the same stop walks nowhere: it is no step.
        if (step.at("distance").get<long long>() == 0 && leg.kind == JourneyLeg::Kind::Walk) {
            continue;
        }
        // Sums the rounded metres of the steps, so the total equals what the written steps add up
        // to.
        distance += step.at("distance").get<long long>();
        steps.push_back(std::move(step));
    }
    // Rounds up to whole minutes, so 90 seconds count as 2; dividing by 60.0 keeps the fraction
    // that needs. The time runs from departure to arrival, so any waiting is included. Below, 1500
    // minutes become 1 day, 1 hour and 0 minutes.
    const int minutes = static_cast<int>(std::ceil((journey.arrival - journey.departure) / 60.0));
    return Json{{"steps", std::move(steps)},
                {"distance", distance},
                {"duration", Json{{"days", minutes / 1440}, {"hours", minutes % 1440 / 60}, {"minutes", minutes % 60}}},
                {"starting", MapReplies::pointOf(from)},
                {"terminal", MapReplies::pointOf(to)}};
}

Json TransitPlanWriter::endOf(int stop, const GeoPoint &point, const char *title) const {
    // A negative stop stands for the journey's own start or end, which has no station: the
    // caller's point and title are used instead.
    if (stop < 0) {
        return Json{{"title", title}, {"location", MapReplies::pointOf(point)}};
    }
    const TransitNetwork::Stop &station = network_.stops()[static_cast<std::size_t>(stop)];
    return Json{{"title", station.name}, {"location", MapReplies::pointOf(station.position)}};
}

Json TransitPlanWriter::walkStep(const JourneyLeg &leg, const GeoPoint &from, const GeoPoint &to) const {
    const Json entrance = endOf(leg.fromStop, from, "起点");
    const Json exit = endOf(leg.toStop, to, "终点");
    // Read back from the JSON because endOf has already chosen between stop and point. Index 0 is
    // the longitude and 1 the latitude, as pointOf writes them.
    const GeoPoint start{entrance.at("location").at(0).get<double>(), entrance.at("location").at(1).get<double>()};
    const GeoPoint end{exit.at("location").at(0).get<double>(), exit.at("location").at(1).get<double>()};
    const int metres = static_cast<int>(std::lround(leg.metres));
    // Along the grid's streets: first east or west, then north or south.
    const GeoPoint corner{end.longitude, start.latitude};
    return Json{{"type", 2},
                {"distance", metres},
                {"instruction", "步行" + std::to_string(metres) + "米，到达" + exit.at("title").get<std::string>()},
                {"entrance", entrance},
                {"exit", exit},
                {"points", Json::array({MapReplies::pointOf(start), MapReplies::pointOf(corner), MapReplies::pointOf(end)})}};
}

Json TransitPlanWriter::rideStep(const JourneyLeg &leg) const {
    const TransitNetwork::Route &route = network_.routes()[static_cast<std::size_t>(leg.route)];
    Json points = Json::array();
    double metres = 0;
    // Both ends are included: boarding at position 3 and alighting at 7 gives 5 points, but 4
    // stops and 4 stretches of distance.
    for (int position = leg.boardPosition; position <= leg.alightPosition; ++position) {
        const GeoPoint &here = network_.stops()[static_cast<std::size_t>(route.stops[static_cast<std::size_t>(position)])].position;
        if (position > leg.boardPosition) {
            // Each stretch is measured directly from stop to stop; the boarding stop has none
            // before it.
            metres += network_.stops()[static_cast<std::size_t>(route.stops[static_cast<std::size_t>(position - 1)])]
                          .position.metresTo(here);
        }
        points.push_back(MapReplies::pointOf(here));
    }
    const int stops = leg.alightPosition - leg.boardPosition;
    // A ride needs real stops at both ends: with a negative index the empty point and title given
    // here would be written.
    const Json exit = endOf(leg.toStop, {}, "");
    // The number of the mode goes straight into the reply, so renumbering that enum would change
    // what the client reads.
    return Json{{"type", static_cast<int>(route.mode)},
                {"line", Json{{"title", route.line->name}, {"uid", route.segment->mapId}, {"stops", stops}}},
                {"distance", static_cast<int>(std::lround(metres))},
                {"instruction", "乘坐" + route.line->name + "(开往" + route.segment->name + "方向)，经过" +
                                    std::to_string(stops) + "站，在" + exit.at("title").get<std::string>() + "下车"},
                {"entrance", endOf(leg.fromStop, {}, "")},
                {"exit", exit},
                {"points", std::move(points)}};
}

} // namespace bussim
