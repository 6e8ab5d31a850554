#pragma once

#include "city/CityRecords.h"
#include "city/StreetGrid.h"

namespace bussim {

// Draws the demo city's map from its street grid: every column and row road as a
// named street, the blocks between them, a river across the city with a lake, and
// parks on some blocks. It takes no random draws, so the network of a seed stays
// the same whatever the map holds.
class CityMapBuilder {
public:
    explicit CityMapBuilder(const StreetGrid &grid) : grid_(grid) {}

    CityMap build() const;

private:
    enum class BlockUse { Built, Water, Park };

    void addStreets(CityMap &map) const;
    void addRiver(CityMap &map) const;
    BlockUse useOf(int column, int row) const;
    // The block between four crossings, drawn a little inside the streets.
    std::vector<GeoPoint> blockRing(int column, int row) const;
    int riverRow() const { return grid_.rows() / 3; }

    const StreetGrid &grid_;
};

} // namespace bussim
