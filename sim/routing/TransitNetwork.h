#pragma once

#include "city/DemoCity.h"

#include <optional>
#include <string>
#include <vector>

namespace bussim {

// The demo city's public transport as the router reads it: every bus and subway stop
// (one per station; a bus station serves one direction of its street), every line
// direction as a route over those stops with its timetable, and the footpaths between
// stops. Walking follows the street grid: its length is the distance east-west plus
// the distance north-south (the grid's streets run that way), and a walker covers
// `kWalkingMetresPerSecond`.
class TransitNetwork {
public:
    static constexpr double kWalkingMetresPerSecond = 1.2;
    // The longest walk from one stop to another when changing.
    static constexpr double kLongestTransferWalk = 500;
    // Seconds a rider needs to change, added to every change of vehicle.
    static constexpr int kChangeSeconds = 60;

    enum class Mode { Bus = 0, Subway = 1 };

    struct Stop {
        std::string name;
        GeoPoint position;
        // (route, position in the route) of every route that calls here.
        std::vector<std::pair<int, int>> routes;
        // (stop, metres) of every other stop within a transfer walk.
        std::vector<std::pair<int, double>> footpaths;
    };

    struct Route {
        Mode mode = Mode::Bus;
        const Line *line = nullptr;
        const Segment *segment = nullptr;
        std::vector<int> stops;
    };

    explicit TransitNetwork(const DemoCity &city);

    const std::vector<Stop> &stops() const { return stops_; }
    const std::vector<Route> &routes() const { return routes_; }
    // The bus station of a stop index below `busStopCount()`, else a subway station.
    int busStopCount() const { return busStopCount_; }

    // Seconds of the day at which trip `trip` of a route leaves, and reaches, the
    // stop at `position`.
    static int departs(const Route &route, int trip, int position);
    static int arrives(const Route &route, int trip, int position);
    // The first trip that leaves `position` at `time` or later, if one runs today.
    static std::optional<int> firstTripLeaving(const Route &route, int position, int time);

    // Walking metres between two points along the streets.
    static double walkingMetres(const GeoPoint &from, const GeoPoint &to);
    static int walkingSeconds(double metres);

private:
    void addRoutes(const std::vector<Line> &lines, Mode mode, int firstStop);
    void addFootpaths();

    std::vector<Stop> stops_;
    std::vector<Route> routes_;
    int busStopCount_ = 0;
};

} // namespace bussim
