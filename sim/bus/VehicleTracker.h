#pragma once

#include "city/DemoCity.h"

#include <optional>
#include <vector>

namespace bussim {

// A vehicle on a trip along one direction at one moment.
struct VehicleOnRoute {
    int vehicle = 0;      // index into DemoCity::vehicles
    int departure = 0;    // which departure of the day this trip is
    int lastStation = 0;  // position in the direction of the station last reached
    bool atStation = true;
    double fraction = 0;  // share of the way to the next station, 0 while at a station
    double elapsed = 0;   // seconds since the trip left the first station
};

// A vehicle coming to a station: how many stations it still has to reach and when.
struct Approach {
    VehicleOnRoute vehicle;
    int stationsToGo = 0;
    double secondsToArrival = 0;
};

// Where the vehicles are, worked out from the timetables and the simulated time alone,
// so every request at the same moment sees the same traffic.
class VehicleTracker {
public:
    explicit VehicleTracker(const DemoCity &city) : city_(city) {}

    // The vehicles now running in `segment`, in the order they left.
    std::vector<VehicleOnRoute> onSegment(const Segment &segment, double now) const;
    // The vehicles that have not yet passed the station at `order`, nearest first.
    std::vector<Approach> approaching(const Segment &segment, int order, double now) const;
    GeoPoint position(const Segment &segment, const VehicleOnRoute &vehicle) const;
    // True once the last trip of every direction has arrived today.
    bool serviceEnded(const Line &line, double now) const;
    // 2 marks the day's last trip, 1 the one before it, 0 any other.
    static int lastTripMark(const Segment &segment, int departure);
    // The trip a vehicle is running now, if any.
    std::optional<VehicleOnRoute> currentTrip(const Vehicle &vehicle, double now) const;
    // Seconds of the day of the vehicle's next departure after `now`, if any today.
    std::optional<int> nextDeparture(const Vehicle &vehicle, double now) const;
    const Segment &segmentOf(const Vehicle &vehicle) const;

private:
    static VehicleOnRoute locate(const Segment &segment, int departure, double elapsed);

    const DemoCity &city_;
};

} // namespace bussim
