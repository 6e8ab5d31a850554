/*
 * Picks every second crossing along the middle row and the middle column and turns each list into
 * a line with one segment per direction. Stations are made on first use and found again by
 * crossing, so both directions, and both lines where they meet, share the same station entries.
 */
#include "city/SubwayBuilder.h"

#include <cmath>

namespace bussim {

void SubwayBuilder::build() {
    const int middleRow = grid_.rows() / 2;
    const int middleColumn = grid_.columns() / 2;
    std::vector<int> eastWest;
    // Starting at the middle's parity makes the steps of two land on the middle column: if it is
    // 5, the columns are 1, 3, 5 and so on. Both lines thus include the central crossing.
    for (int column = middleColumn % 2; column < grid_.columns(); column += 2) {
        eastWest.push_back(grid_.index(column, middleRow));
    }
    std::vector<int> southNorth;
    for (int row = middleRow % 2; row < grid_.rows(); row += 2) {
        southNorth.push_back(grid_.index(middleColumn, row));
    }
    addLine("地铁1号线", eastWest, 1);
    addLine("地铁2号线", southNorth, 2);
}

void SubwayBuilder::addLine(const std::string &name, const std::vector<int> &crossings, int number) {
    Line line;
    line.id = 9001 + static_cast<long long>(city_.subwayLines.size());
    line.name = name;
    const std::string prefix = "metro" + std::to_string(number);
    line.segments.push_back(makeSegment(crossings, prefix + "a"));
    line.segments.push_back(makeSegment(std::vector<int>(crossings.rbegin(), crossings.rend()), prefix + "b"));
    city_.subwayLines.push_back(std::move(line));
}

// The crossings must not be empty, since the last station names the segment.
Segment SubwayBuilder::makeSegment(const std::vector<int> &crossings, const std::string &mapId) {
    Segment segment;
    segment.mapId = mapId;
    segment.fare = 3;
    for (int crossing : crossings) {
        segment.stations.push_back(stationAt(crossing));
    }
    segment.arrivals.push_back(0);
    for (std::size_t i = 0; i < segment.stations.size(); ++i) {
        // References into subwayStations are taken only after the loop above has made all
        // stations, because adding one can move the vector's contents.
        const GeoPoint &here = city_.subwayStations[static_cast<std::size_t>(segment.stations[i])].position;
        segment.course.push_back(here);
        if (i > 0) {
            const GeoPoint &before = city_.subwayStations[static_cast<std::size_t>(segment.stations[i - 1])].position;
            // Adds the dwell, the running time and 20 more seconds: 1100 m at 11 m/s takes 100 s,
            // so 120 s plus the dwell.
            segment.arrivals.push_back(segment.arrivals.back() + Segment::kDwell +
                                       std::round(before.metresTo(here) / kMetresPerSecond) + 20);
        }
    }
    segment.name = city_.subwayStations[static_cast<std::size_t>(segment.stations.back())].name;
    segment.firstDeparture = kFirstDeparture;
    segment.headway = kHeadway;
    // Integer division rounds the last departure down to a whole number of headways after the
    // first; 63000 / 360 is exactly 175, so it stays at 23:00.
    segment.lastDeparture = kFirstDeparture + (kLastDeparture - kFirstDeparture) / kHeadway * kHeadway;
    return segment;
}

int SubwayBuilder::stationAt(int crossing) {
    const auto found = stationByCrossing_.find(crossing);
    if (found != stationByCrossing_.end()) {
        return found->second;
    }
    const GridNode &node = grid_.node(crossing);
    std::string name = node.name;
    const std::string corner = "口";
    if (name.ends_with(corner)) {
        // Sizes count bytes, so this removes the whole multi-byte character.
        name.resize(name.size() - corner.size());
    }
    Station station;
    // The id and the index both follow from the list's size, so stations must only be appended.
    station.id = std::to_string(90001 + city_.subwayStations.size());
    station.name = name + "站";
    // The entrance stands a little north of the crossing, off the bus stops.
    station.position = GeoPoint{node.position.longitude, node.position.latitude + 0.0003};
    city_.subwayStations.push_back(std::move(station));
    const int index = static_cast<int>(city_.subwayStations.size()) - 1;
    stationByCrossing_.emplace(crossing, index);
    return index;
}

} // namespace bussim
