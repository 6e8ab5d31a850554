#pragma once

#include "city/ChineseNames.h"
#include "city/DemoCity.h"
#include "city/RandomSource.h"
#include "city/RouteWalker.h"
#include "city/StreetGrid.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bussim {

// Builds the bus network of the demo city: stations, lines with their directions and
// timetables, and the vehicles that run them.
class NetworkBuilder {
public:
    static constexpr int kMinimumLines = 40;
    static constexpr int kMinimumStations = 400;

    NetworkBuilder(DemoCity &city, RandomSource &random, ChineseNames &names);
    void build();

private:
    struct LinePlan {
        std::string name;
        bool circular = false;
        bool earlyOnly = false;
        double fare = 2;
    };

    std::vector<LinePlan> plans();
    void addLine(const LinePlan &plan);
    Segment makeSegment(const std::vector<int> &course, bool circular);
    void setService(Segment &segment, const LinePlan &plan, int offset);
    void addVehicles(int line, int segmentIndex);
    // The station on `side` of the street at a crossing; made on first use. Side 0
    // serves vehicles heading east or north, side 1 those heading west or south.
    int stationAt(int node, int side);
    int sideOf(int fromNode, int toNode) const;
    std::string mapId();
    std::string plate();

    DemoCity &city_;
    RandomSource &random_;
    StreetGrid grid_;
    RouteWalker walker_;
    std::map<std::pair<int, int>, int> stationByNodeSide_;
    std::set<std::string> plates_;
    long long nextSegmentId_ = 50001;
};

} // namespace bussim
