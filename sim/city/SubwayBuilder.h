#pragma once

#include "city/DemoCity.h"
#include "city/StreetGrid.h"

#include <map>
#include <string>
#include <vector>

namespace bussim {

// Lays the demo city's subway over its street grid: line 1 west to east through the
// middle row, line 2 south to north through the middle column, a station at every
// second crossing and one shared station where they cross. It takes no random draws,
// so the bus network of a seed stays what it was.
class SubwayBuilder {
public:
    static constexpr double kMetresPerSecond = 11.0;
    static constexpr int kHeadway = 360;
    static constexpr int kFirstDeparture = 5 * 3600 + 1800;
    static constexpr int kLastDeparture = 23 * 3600;

    SubwayBuilder(DemoCity &city, const StreetGrid &grid) : city_(city), grid_(grid) {}

    void build();

private:
    void addLine(const std::string &name, const std::vector<int> &crossings, int number);
    Segment makeSegment(const std::vector<int> &crossings, const std::string &mapId);
    int stationAt(int crossing);

    DemoCity &city_;
    const StreetGrid &grid_;
    std::map<int, int> stationByCrossing_;
};

} // namespace bussim
