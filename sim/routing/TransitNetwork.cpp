/*
 * Turns the demo city into one numbered list of stops, bus stations first and subway stations
 * after them, then lays routes and footpaths over those numbers. The stops must exist before
 * routes and footpaths are added, since both refer to them by index. The static helpers work out
 * trip times and walks from their arguments alone, without any stored state.
 */
#include "routing/TransitNetwork.h"

#include "geo/LocalMetres.h"

#include <algorithm>
#include <cmath>

namespace bussim {

TransitNetwork::TransitNetwork(const DemoCity &city) {
    for (const Station &station : city.stations) {
        stops_.push_back(Stop{station.name, station.position, {}, {}});
    }
    busStopCount_ = static_cast<int>(stops_.size());
    for (const Station &station : city.subwayStations) {
        stops_.push_back(Stop{station.name, station.position, {}, {}});
    }
    addRoutes(city.lines, Mode::Bus, 0);
    addRoutes(city.subwayLines, Mode::Subway, busStopCount_);
    addFootpaths();
}

void TransitNetwork::addRoutes(const std::vector<Line> &lines, Mode mode, int firstStop) {
    for (const Line &line : lines) {
        for (const Segment &segment : line.segments) {
            // With fewer than two stations there is nowhere to ride to, and without departures
            // there is no trip, so such a segment gets no route number.
            if (segment.stations.size() < 2 || segment.departureCount() < 1) {
                continue;
            }
            // Line and segment point into the caller's lines, which must outlive this network and
            // stay in place.
            Route route{mode, &line, &segment, {}};
            const int index = static_cast<int>(routes_.size());
            for (int position = 0; position < static_cast<int>(segment.stations.size()); ++position) {
                // Segments number stations within their own mode: with 40 bus stations, subway
                // station 3 becomes stop 43.
                const int stop = firstStop + segment.stations[static_cast<std::size_t>(position)];
                route.stops.push_back(stop);
                stops_[static_cast<std::size_t>(stop)].routes.emplace_back(index, position);
            }
            routes_.push_back(std::move(route));
        }
    }
}

void TransitNetwork::addFootpaths() {
    // Stops sorted west to east, so each stop looks only at those within reach in longitude.
    std::vector<int> order(stops_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    const auto longitudeOf = [this](int stop) { return stops_[static_cast<std::size_t>(stop)].position.longitude; };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return longitudeOf(a) < longitudeOf(b); });
    for (std::size_t i = 0; i < order.size(); ++i) {
        Stop &from = stops_[static_cast<std::size_t>(order[i])];
        // The longitude difference of the longest transfer walk due east, beyond which the sorted
        // scan can stop.
        const double reach = LocalMetres(from.position).at(kLongestTransferWalk, 0).longitude - from.position.longitude;
        // Looking only further along the order meets each pair once, so the walk is recorded at
        // both ends.
        for (std::size_t j = i + 1; j < order.size() && longitudeOf(order[j]) - from.position.longitude <= reach; ++j) {
            Stop &to = stops_[static_cast<std::size_t>(order[j])];
            const double metres = walkingMetres(from.position, to.position);
            if (metres <= kLongestTransferWalk) {
                from.footpaths.emplace_back(order[j], metres);
                to.footpaths.emplace_back(order[i], metres);
            }
        }
    }
    for (Stop &stop : stops_) {
        std::sort(stop.footpaths.begin(), stop.footpaths.end());
    }
}

int TransitNetwork::departs(const Route &route, int trip, int position) {
    return arrives(route, trip, position) + static_cast<int>(Segment::kDwell);
}

int TransitNetwork::arrives(const Route &route, int trip, int position) {
    return route.segment->departure(trip) +
           static_cast<int>(std::lround(route.segment->arrivals[static_cast<std::size_t>(position)]));
}

std::optional<int> TransitNetwork::firstTripLeaving(const Route &route, int position, int time) {
    const Segment &segment = *route.segment;
    const int offset = departs(route, 0, position) - segment.firstDeparture;
    const int wanted = time - offset - segment.firstDeparture;
    // Rounds up to the next trip: 700 seconds wanted at a headway of 600 give 1299 / 600 = 2. A
    // time at or before trip 0 leaves gives 0.
    const int trip = wanted <= 0 ? 0 : (wanted + segment.headway - 1) / segment.headway;
    if (trip >= segment.departureCount()) {
        return std::nullopt;
    }
    return trip;
}

double TransitNetwork::walkingMetres(const GeoPoint &from, const GeoPoint &to) {
    const auto [east, north] = LocalMetres(from).of(to);
    return std::abs(east) + std::abs(north);
}

int TransitNetwork::walkingSeconds(double metres) {
    // Rounded up, so 100 metres take 84 seconds.
    return static_cast<int>(std::ceil(metres / kWalkingMetresPerSecond));
}

} // namespace bussim
