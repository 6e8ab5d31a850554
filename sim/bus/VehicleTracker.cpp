/*
 * Works out vehicle positions by timetable arithmetic and stores nothing but the city reference.
 * onSegment is the base: it finds the departures under way at a time of day and has locate place
 * each one along the segment. approaching and currentTrip filter that list, and position turns one
 * of its entries into coordinates. serviceEnded and nextDeparture compare the time with the
 * timetable directly.
 */
#include "bus/VehicleTracker.h"

#include "clock/SimCalendar.h"

#include <algorithm>
#include <cmath>

namespace bussim {

std::vector<VehicleOnRoute> VehicleTracker::onSegment(const Segment &segment, double now) const {
    std::vector<VehicleOnRoute> running;
    const double time = SimCalendar::timeOfDay(now);
    const double duration = segment.tripDuration();
    const int count = segment.departureCount();
    // Narrows the loop to departures that can still be under way. With a first departure at 21600,
    // a headway of 600, a duration of 1800 and time 25000, the bounds are 2 and 5; rounding down
    // lets in number 2, which has just finished and is dropped by the check below. Before the
    // first departure `latest` is negative and the loop does not run.
    const int earliest = std::max(0, static_cast<int>(std::floor((time - duration - segment.firstDeparture) / segment.headway)));
    const int latest = std::min(count - 1, static_cast<int>(std::floor((time - segment.firstDeparture) / segment.headway)));
    for (int k = earliest; k <= latest; ++k) {
        const double elapsed = time - segment.departure(k);
        if (elapsed >= 0 && elapsed < duration) {
            running.push_back(locate(segment, k, elapsed));
        }
    }
    return running;
}

VehicleOnRoute VehicleTracker::locate(const Segment &segment, int departure, double elapsed) {
    VehicleOnRoute vehicle;
    // Departures go round the fleet in turn: with a fleet base of 40 and six vehicles, departure
    // 14 is run by vehicle 42. nextDeparture steps by the same rule, so the two must change
    // together.
    vehicle.vehicle = segment.fleetBase + departure % segment.fleetSize;
    vehicle.departure = departure;
    vehicle.elapsed = elapsed;
    // Finds the first arrival later than `elapsed`; the station before it is the last one reached.
    // With arrivals 0, 120 and 300, an elapsed time of exactly 120 already counts as station 1.
    // The arrivals must be in ascending order.
    const auto after = std::upper_bound(segment.arrivals.begin(), segment.arrivals.end(), elapsed);
    const int last = std::max(0, static_cast<int>(after - segment.arrivals.begin()) - 1);
    vehicle.lastStation = last;
    const double leaves = segment.arrivals[static_cast<std::size_t>(last)] + Segment::kDwell;
    // At the final station there is no next stop, so the vehicle counts as standing there, which
    // also keeps last + 1 below within the list.
    vehicle.atStation = elapsed < leaves || last + 1 >= static_cast<int>(segment.arrivals.size());
    if (!vehicle.atStation) {
        // The run excludes the dwell: with arrivals 120 and 300 and a dwell of 20, it lasts 160
        // seconds from 140, so an elapsed time of 220 gives 0.5.
        const double run = segment.arrivals[static_cast<std::size_t>(last + 1)] - leaves;
        vehicle.fraction = run > 0 ? (elapsed - leaves) / run : 0;
    }
    return vehicle;
}

std::vector<Approach> VehicleTracker::approaching(const Segment &segment, int order, double now) const {
    std::vector<Approach> coming;
    for (const VehicleOnRoute &vehicle : onSegment(segment, now)) {
        // A vehicle standing at the station itself has not passed yet and is listed with no
        // stations to go.
        const bool passed = vehicle.lastStation > order || (vehicle.lastStation == order && !vehicle.atStation);
        if (passed) {
            continue;
        }
        Approach approach;
        approach.vehicle = vehicle;
        approach.stationsToGo = order - vehicle.lastStation;
        // During the dwell the arrival already lies in the past, so the difference is clamped to
        // zero.
        approach.secondsToArrival = std::max(0.0, segment.arrivals[static_cast<std::size_t>(order)] - vehicle.elapsed);
        coming.push_back(approach);
    }
    // RecordWriter takes the first two entries and relies on this order.
    std::sort(coming.begin(), coming.end(), [](const Approach &a, const Approach &b) {
        return a.secondsToArrival < b.secondsToArrival;
    });
    return coming;
}

GeoPoint VehicleTracker::position(const Segment &segment, const VehicleOnRoute &vehicle) const {
    const GeoPoint &here = city_.stations[static_cast<std::size_t>(segment.stations[static_cast<std::size_t>(vehicle.lastStation)])].position;
    if (vehicle.atStation) {
        return here;
    }
    // A next station exists here, because locate marks a vehicle at the final one as atStation.
    const GeoPoint &next = city_.stations[static_cast<std::size_t>(segment.stations[static_cast<std::size_t>(vehicle.lastStation + 1)])].position;
    return here.towards(next, vehicle.fraction);
}

bool VehicleTracker::serviceEnded(const Line &line, double now) const {
    const double time = SimCalendar::timeOfDay(now);
    // One segment with a trip still due or running makes this false. A line without segments
    // counts as ended.
    return std::all_of(line.segments.begin(), line.segments.end(), [time](const Segment &segment) {
        return time >= segment.lastDeparture + segment.tripDuration();
    });
}

int VehicleTracker::lastTripMark(const Segment &segment, int departure) {
    const int count = segment.departureCount();
    if (departure == count - 1) {
        return 2;
    }
    return departure == count - 2 ? 1 : 0;
}

const Segment &VehicleTracker::segmentOf(const Vehicle &vehicle) const {
    return city_.lines[static_cast<std::size_t>(vehicle.line)].segments[static_cast<std::size_t>(vehicle.segment)];
}

std::optional<VehicleOnRoute> VehicleTracker::currentTrip(const Vehicle &vehicle, double now) const {
    const Segment &segment = segmentOf(vehicle);
    for (const VehicleOnRoute &trip : onSegment(segment, now)) {
        // Should two trips of the vehicle overlap, the earlier departure is returned, since
        // onSegment lists trips in departure order.
        if (city_.vehicles[static_cast<std::size_t>(trip.vehicle)].id == vehicle.id) {
            return trip;
        }
    }
    return std::nullopt;
}

std::optional<int> VehicleTracker::nextDeparture(const Vehicle &vehicle, double now) const {
    const Segment &segment = segmentOf(vehicle);
    const double time = SimCalendar::timeOfDay(now);
    // Visits only this vehicle's own departures: slot 2 in a fleet of six gives 2, 8, 14 and so
    // on. A departure at exactly `time` does not count as next.
    for (int k = vehicle.slot; k < segment.departureCount(); k += segment.fleetSize) {
        if (segment.departure(k) > time) {
            return segment.departure(k);
        }
    }
    return std::nullopt;
}

} // namespace bussim
