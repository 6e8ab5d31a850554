#pragma once

#include "city/RandomSource.h"
#include "city/StreetGrid.h"

#include <vector>

namespace bussim {

// Lays a line's course over the street grid: an open course that mostly runs straight
// and now and then turns, never crossing itself, or a rectangular loop.
class RouteWalker {
public:
    RouteWalker(const StreetGrid &grid, RandomSource &random) : grid_(grid), random_(random) {}

    // Crossings of an open course of `minLength` to `maxLength` crossings (shorter
    // only when the grid leaves no room after many tries).
    std::vector<int> openCourse(int minLength, int maxLength);
    // Crossings of a loop, clockwise; the last one is next to the first.
    std::vector<int> loop();

private:
    std::vector<int> walk(int length);
    int nextStep(int from, int previous, const std::vector<bool> &visited);

    const StreetGrid &grid_;
    RandomSource &random_;
};

} // namespace bussim
