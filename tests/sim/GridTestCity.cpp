/*
 * Builds the grid city one line at a time: addLine turns crossings into positions, finds or adds
 * the stations there, and derives the timetable from the running times.
 */
#include "GridTestCity.h"

#include "geo/LocalMetres.h"

#include <string>

using namespace bussim;

// Crossing (2, 1) lies 500 m east and 250 m north of the corner.
GeoPoint GridTestCity::at(Crossing crossing) {
    static const LocalMetres corner(GeoPoint{118.75, 32.01});
    return corner.at(crossing.first * kBlock, crossing.second * kBlock);
}

// Exact comparison of doubles is enough, since at() repeats the same calculation for the same
// crossing.
int GridTestCity::stationAt(Crossing crossing) {
    const GeoPoint position = at(crossing);
    for (std::size_t i = 0; i < city_.stations.size(); ++i) {
        if (city_.stations[i].position.longitude == position.longitude &&
            city_.stations[i].position.latitude == position.latitude) {
            return static_cast<int>(i);
        }
    }
    const std::string name = std::to_string(crossing.first) + "-" + std::to_string(crossing.second);
    city_.stations.push_back(Station{"S" + name, name, "", position, {}});
    return static_cast<int>(city_.stations.size()) - 1;
}

void GridTestCity::addLine(const std::vector<Crossing> &crossings, const std::vector<int> &runs, int first, int last,
                           int headway) {
    Segment segment;
    segment.id = static_cast<long long>(city_.lines.size()) + 1;
    segment.name = "L" + std::to_string(segment.id);
    segment.firstDeparture = first;
    segment.lastDeparture = last;
    segment.headway = headway;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        segment.stations.push_back(stationAt(crossings[i]));
        segment.course.push_back(at(crossings[i]));
        // Needs one run fewer than crossings. Runs of 60 and 90 give arrivals 0, kDwell + 60 and 2
        // * kDwell + 150.
        segment.arrivals.push_back(i == 0 ? 0 : segment.arrivals.back() + Segment::kDwell + runs[i - 1]);
    }
    Line line;
    line.id = segment.id;
    line.name = segment.name + "路";
    // The segment is moved from here, so its id and name must be read before.
    line.segments.push_back(std::move(segment));
    city_.lines.push_back(std::move(line));
    city_.buildIndexes();
}
