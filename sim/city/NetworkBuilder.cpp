/*
 * Lays bus lines over a street grid. Each plan is walked into a course of crossings, which becomes
 * one direction for a loop or two for an open line, each with stations, arrival times, a service
 * day and its own vehicles. Stations are created when a course first needs one and are then shared
 * between lines, so their number is known only as lines are added. Ids and indexes come from the
 * current list sizes, so records must only ever be appended. The order of the random draws decides
 * the city a seed gives.
 */
#include "city/NetworkBuilder.h"

#include "city/CityMapBuilder.h"
#include "city/SubwayBuilder.h"

#include <algorithm>
#include <cmath>

namespace bussim {
namespace {

constexpr int kGridColumns = 24;
constexpr int kGridRows = 20;
constexpr double kCruiseMetresPerSecond = 6.5;

const std::vector<std::string> &stationNotes() {
    static const std::vector<std::string> list = {"近地铁站出入口", "设有电子站牌", "出租车候客点旁",
                                                  "港湾式站台", "夜间照明站台"};
    return list;
}

} // namespace

NetworkBuilder::NetworkBuilder(DemoCity &city, RandomSource &random, ChineseNames &names)
    : city_(city), random_(random),
      grid_(kGridColumns, kGridRows, city.centre, random, names), walker_(grid_, random) {}

void NetworkBuilder::build() {
    std::vector<LinePlan> planned = plans();
    for (const LinePlan &plan : planned) {
        addLine(plan);
    }
    // Keep adding numbered lines until the city has its minimum of stations.
    for (int number = 201; static_cast<int>(city_.stations.size()) < kMinimumStations; ++number) {
        // Numbers from 201 cannot clash with the planned ones, which are drawn from 1 to 199. The
        // loop ends only if the minimum is within what the grid can supply: 24 by 20 crossings
        // with two sides each make at most 960 stations.
        addLine(LinePlan{std::to_string(number) + "路", false, false, 2});
    }
    city_.map = CityMapBuilder(grid_).build();
    SubwayBuilder(city_, grid_).build();
}

std::vector<NetworkBuilder::LinePlan> NetworkBuilder::plans() {
    std::vector<int> numbers;
    // Draws again on a repeat until 36 numbers differ; the count must stay below the 199 available
    // or this would not end.
    while (numbers.size() < 36) {
        const int number = random_.between(1, 199);
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            numbers.push_back(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    std::vector<LinePlan> planned;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Positions in the sorted list, not line numbers: the sixth and the twenty-first line are
        // loops.
        const bool circular = i == 5 || i == 20;
        planned.push_back(LinePlan{std::to_string(numbers[i]) + "路", circular, false, random_.chance(0.2) ? 1.0 : 2.0});
    }
    for (const char *name : {"K1路", "K5路", "Y1路", "Y2路", "D3路", "N1路", "G8路", "S2路"}) {
        planned.push_back(LinePlan{name, false, false, 2});
    }
    planned.push_back(LinePlan{"机场专线", false, false, 20});
    planned.push_back(LinePlan{"旅游专线", false, false, 5});
    planned.push_back(LinePlan{"高铁接驳线", false, false, 2});
    planned.push_back(LinePlan{"城际快线", false, false, 10});
    planned.push_back(LinePlan{"环城专线", true, false, 2});
    planned.push_back(LinePlan{"早班专线", false, true, 1.5});
    return planned;
}

void NetworkBuilder::addLine(const LinePlan &plan) {
    Line line;
    line.id = 1001 + static_cast<long long>(city_.lines.size());
    line.name = plan.name;
    line.circular = plan.circular;
    if (random_.chance(0.15)) {
        line.mediaNote = random_.chance(0.5) ? "空调车" : "大站快车";
    }
    if (random_.chance(0.3)) {
        line.extraShiftInfo = "高峰加密：07:00-09:00 17:00-19:00";
    }
    const std::vector<int> course = plan.circular ? walker_.loop()
                                    : plan.earlyOnly ? walker_.openCourse(10, 13)
                                                     : walker_.openCourse(12, 26);
    line.segments.push_back(makeSegment(course, plan.circular));
    setService(line.segments.back(), plan, 0);
    if (!plan.circular) {
        // Reversing the course reverses the heading at each crossing, so sideOf picks the other
        // side and the way back normally gets stations of its own.
        const std::vector<int> back(course.rbegin(), course.rend());
        line.segments.push_back(makeSegment(back, false));
        setService(line.segments.back(), plan, random_.between(0, 3) * 300);
    }
    // The line is stored before its vehicles are made, because addVehicles finds the segment
    // through `city_.lines` and writes the fleet fields there.
    city_.lines.push_back(std::move(line));
    const int lineIndex = static_cast<int>(city_.lines.size()) - 1;
    for (int s = 0; s < static_cast<int>(city_.lines.back().segments.size()); ++s) {
        addVehicles(lineIndex, s);
    }
}

Segment NetworkBuilder::makeSegment(const std::vector<int> &course, bool circular) {
    Segment segment;
    segment.id = nextSegmentId_++;
    // About one direction in five has no map id; buildIndexes skips those, so findMapLine cannot
    // return them.
    segment.mapId = random_.chance(0.8) ? mapId() : std::string{};
    const int count = static_cast<int>(course.size());
    for (int i = 0; i < count; ++i) {
        // The heading at a crossing runs from the crossing before it to the one after it.
        const int before = i > 0 ? course[static_cast<std::size_t>(i - 1)]
                                 : circular ? course.back() : course[0];
        // At the ends of an open course the crossing stands in for its missing neighbour, so the
        // heading comes from the single leg there. A loop wraps round instead.
        const int after = i + 1 < count ? course[static_cast<std::size_t>(i + 1)]
                                        : circular ? course.front() : course.back();
        const int side = sideOf(before, after);
        segment.stations.push_back(stationAt(course[static_cast<std::size_t>(i)], side));
        segment.course.push_back(grid_.node(course[static_cast<std::size_t>(i)]).position);
    }
    if (circular && !segment.course.empty()) {
        // The closing point goes into `course` only; `stations` and `arrivals` keep one entry for
        // each crossing walked.
        segment.course.push_back(segment.course.front());
    }
    segment.arrivals.push_back(0);
    for (int i = 1; i < count; ++i) {
        const double metres = city_.stations[static_cast<std::size_t>(segment.stations[static_cast<std::size_t>(i - 1)])]
                                  .position.metresTo(city_.stations[static_cast<std::size_t>(segment.stations[static_cast<std::size_t>(i)])].position);
        // A 650 m leg takes 100 s plus 0 to 25 s drawn at random. A 130 m leg with 10 s drawn
        // would take 30 s and is raised to 45.
        const double run = std::max(45.0, std::round(metres / kCruiseMetresPerSecond) + random_.between(0, 25));
        segment.arrivals.push_back(segment.arrivals.back() + Segment::kDwell + run);
    }
    // These references are taken after the loop, because stationAt may grow the station list and
    // so move its elements.
    const std::string &endName = city_.stations[static_cast<std::size_t>(segment.stations.back())].name;
    const std::string &startName = city_.stations[static_cast<std::size_t>(segment.stations.front())].name;
    segment.name = circular ? startName + "(环线)" : endName;
    return segment;
}

void NetworkBuilder::setService(Segment &segment, const LinePlan &plan, int offset) {
    segment.fare = plan.fare;
    if (plan.earlyOnly) {
        // A line that only runs in the early morning: its day is over by 08:00.
        segment.firstDeparture = 5 * 3600 + 1800 + offset / 3;
        segment.lastDeparture = 7 * 3600;
        segment.headway = 900;
    } else {
        // Starts between 05:30 and 06:30, plus up to 15 minutes for the way back; the last
        // departure is drawn from 21:00 to 23:00.
        segment.firstDeparture = 5 * 3600 + 1800 + random_.between(0, 12) * 300 + offset;
        segment.lastDeparture = 21 * 3600 + random_.between(0, 24) * 300;
        segment.headway = random_.between(5, 15) * 60;
    }
    const int span = std::max(0, segment.lastDeparture - segment.firstDeparture);
    // Rounds the end down to a real departure, so departure(departureCount() - 1) equals it. From
    // 19900 to 25200 at 900 s, five whole intervals fit and the end becomes 24400.
    segment.lastDeparture = segment.firstDeparture + span / segment.headway * segment.headway;
}

void NetworkBuilder::addVehicles(int line, int segmentIndex) {
    Segment &segment = city_.lines[static_cast<std::size_t>(line)].segments[static_cast<std::size_t>(segmentIndex)];
    // The vehicles are appended in one run, so slot n of this direction is vehicle `fleetBase +
    // n`.
    segment.fleetBase = static_cast<int>(city_.vehicles.size());
    // Enough vehicles for all trips under way at once, plus one. A trip of 3100 s at a 600 s
    // headway gives 6 + 1 = 7.
    segment.fleetSize = static_cast<int>(std::ceil(segment.tripDuration() / segment.headway)) + 1;
    for (int slot = 0; slot < segment.fleetSize; ++slot) {
        Vehicle vehicle;
        vehicle.id = 300001 + static_cast<long long>(city_.vehicles.size());
        vehicle.name = plate();
        vehicle.line = line;
        vehicle.segment = segmentIndex;
        vehicle.slot = slot;
        vehicle.hasPhoto = random_.chance(0.85);
        city_.vehicles.push_back(std::move(vehicle));
    }
}

// Returns an index, not a reference, as the list may still grow. An existing station is reused
// without any random draw.
int NetworkBuilder::stationAt(int node, int side) {
    const auto key = std::pair{node, side};
    const auto found = stationByNodeSide_.find(key);
    if (found != stationByNodeSide_.end()) {
        return found->second;
    }
    const GridNode &crossing = grid_.node(node);
    Station station;
    station.id = std::to_string(10001 + city_.stations.size());
    station.name = crossing.name;
    station.memo = random_.chance(0.25) ? random_.pick(stationNotes()) : std::string{};
    // Moves the two sides of a crossing apart in opposite directions. Both carry the crossing's
    // name, so only the id tells them apart.
    const double offset = side == 0 ? 0.00006 : -0.00006;
    station.position = GeoPoint{crossing.position.longitude + offset, crossing.position.latitude + offset};
    city_.stations.push_back(std::move(station));
    const int index = static_cast<int>(city_.stations.size()) - 1;
    stationByNodeSide_.emplace(key, index);
    return index;
}

int NetworkBuilder::sideOf(int fromNode, int toNode) const {
    const GridNode &from = grid_.node(fromNode);
    const GridNode &to = grid_.node(toNode);
    const int dc = to.column - from.column;
    const int dr = to.row - from.row;
    // The column decides first, the row only when the column is unchanged. From column 3 to 4 is
    // side 0 and back is side 1; no movement counts as side 1.
    return dc > 0 || (dc == 0 && dr > 0) ? 0 : 1;
}

std::string NetworkBuilder::mapId() {
    static const char *hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 24; ++i) {
        id += hex[random_.between(0, 15)];
    }
    return id;
}

std::string NetworkBuilder::plate() {
    for (;;) {
        std::string candidate = "苏A" + random_.digits(5);
        // insert reports false for a plate already given out, and another is drawn. Plates must
        // differ because vehicles are looked up by name.
        if (plates_.insert(candidate).second) {
            return candidate;
        }
    }
}

} // namespace bussim
