#pragma once

#include "city/DemoCity.h"
#include "geo/GeoPoint.h"

#include <utility>
#include <vector>

// A small hand-built city for router tests: stations at the crossings of a square grid
// of `kBlock` metres, and bus lines through them with given running times. Every walk
// between two crossings is a whole number of blocks, so walks that differ at all differ
// by more than the router's walking slack.
class GridTestCity {
public:
    static constexpr double kBlock = 250;

    // A crossing `east` and `north` blocks from the city's south-west corner.
    using Crossing = std::pair<int, int>;

    static bussim::GeoPoint at(Crossing crossing);

    // A line calling at `crossings` in order (a station is added at each crossing that
    // has none), taking `runs[i]` seconds from stop i to stop i + 1 besides its dwell,
    // with vehicles leaving its first stop every `headway` seconds from `first` to `last`.
    void addLine(const std::vector<Crossing> &crossings, const std::vector<int> &runs, int first, int last,
                 int headway);

    const bussim::DemoCity &city() const { return city_; }

private:
    int stationAt(Crossing crossing);

    bussim::DemoCity city_;
};
