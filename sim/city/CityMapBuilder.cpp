/*
 * Derives the city map from the street grid: a line for each column and row road, a river band,
 * and a ring for each cell between four crossings. useOf decides whether a cell is water, park or
 * built-up, and build sorts the ring into the matching list. Shapes are interpolated from crossing
 * positions, so they follow the grid if it changes. No random numbers are involved, so the same
 * grid gives the same map.
 */
#include "city/CityMapBuilder.h"

#include <array>
#include <string>

namespace bussim {
namespace {

// How far a block's edge stays from the middle of its streets, as a share of the block.
constexpr double kStreetMargin = 0.14;
// The river fills the middle of the gap between two rows of crossings.
constexpr double kRiverNear = 0.32;
// Together with kRiverNear this makes the band 0.36 of the gap wide.
constexpr double kRiverFar = 0.68;

const std::array<const char *, 6> kParkNames = {"中心公园", "滨河公园", "植物园", "青年公园", "体育公园", "儿童公园"};

GeoPoint between(const GeoPoint &a, const GeoPoint &b, double t) {
    return GeoPoint{a.longitude + (b.longitude - a.longitude) * t, a.latitude + (b.latitude - a.latitude) * t};
}

} // namespace

CityMap CityMapBuilder::build() const {
    CityMap map;
    addStreets(map);
    addRiver(map);
    int parks = 0;
    // There is one row and one column fewer of blocks than of crossings, so stopping early keeps
    // the corner lookups at row + 1 and column + 1 inside the grid.
    for (int row = 0; row + 1 < grid_.rows(); ++row) {
        for (int column = 0; column + 1 < grid_.columns(); ++column) {
            switch (useOf(column, row)) {
            case BlockUse::Water:
                map.water.push_back(MapArea{"镜湖", blockRing(column, row)});
                break;
            case BlockUse::Park:
                // The names are used in turn, and the seventh park takes the first name again.
                map.parks.push_back(MapArea{kParkNames[static_cast<std::size_t>(parks++) % kParkNames.size()],
                                            blockRing(column, row)});
                break;
            case BlockUse::Built:
                // The river band runs through this row, so its built cells are left out.
                if (row != riverRow()) {
                    map.blocks.push_back(MapArea{{}, blockRing(column, row)});
                }
                break;
            }
        }
    }
    return map;
}

void CityMapBuilder::addStreets(CityMap &map) const {
    for (int column = 0; column < grid_.columns(); ++column) {
        MapStreet street{grid_.columnRoad(column), {}};
        for (int row = 0; row < grid_.rows(); ++row) {
            street.points.push_back(grid_.node(grid_.index(column, row)).position);
        }
        map.streets.push_back(std::move(street));
    }
    for (int row = 0; row < grid_.rows(); ++row) {
        MapStreet street{grid_.rowRoad(row), {}};
        for (int column = 0; column < grid_.columns(); ++column) {
            street.points.push_back(grid_.node(grid_.index(column, row)).position);
        }
        map.streets.push_back(std::move(street));
    }
}

void CityMapBuilder::addRiver(CityMap &map) const {
    // One band from the west edge to the east edge, between the river row and the next.
    MapArea river{"玉带河", {}};
    // The band needs crossings at row + 1, so the river row must not be the last row of the grid.
    const int row = riverRow();
    for (int column = 0; column < grid_.columns(); ++column) {
        river.ring.push_back(between(grid_.node(grid_.index(column, row)).position,
                                     grid_.node(grid_.index(column, row + 1)).position, kRiverNear));
    }
    // The far bank is walked back from east to west, so the points run round the band; going west
    // to east again would make the outline cross itself.
    for (int column = grid_.columns() - 1; column >= 0; --column) {
        river.ring.push_back(between(grid_.node(grid_.index(column, row)).position,
                                     grid_.node(grid_.index(column, row + 1)).position, kRiverFar));
    }
    map.water.push_back(std::move(river));
}

CityMapBuilder::BlockUse CityMapBuilder::useOf(int column, int row) const {
    // Integer division picks a single cell: 12 columns and 8 rows give column 9, row 6. With fewer
    // than five columns or rows the result lies beyond the last block, and the map has no lake.
    // This test comes first, so the lake wins over the other uses.
    if (column == grid_.columns() * 3 / 4 && row == grid_.rows() * 3 / 4) {
        return BlockUse::Water;
    }
    // A fixed pattern scatters the parks: column 2, row 1 gives 13 and is a park, while column 3,
    // row 1 gives 18 and is not.
    if (row != riverRow() && (column * 5 + row * 3) % 13 == 0) {
        return BlockUse::Park;
    }
    return BlockUse::Built;
}

std::vector<GeoPoint> CityMapBuilder::blockRing(int column, int row) const {
    // The corners go round the block in order, so the one two places on is the opposite one.
    const std::array<GeoPoint, 4> corners = {
        grid_.node(grid_.index(column, row)).position, grid_.node(grid_.index(column + 1, row)).position,
        grid_.node(grid_.index(column + 1, row + 1)).position, grid_.node(grid_.index(column, row + 1)).position};
    // Each corner moves towards the opposite one, which leaves room for the streets.
    std::vector<GeoPoint> ring;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // On a rectangular block this takes 0.14 off each end of a side, so a side of 100 runs
        // from 14 to 86. The ring holds four points and does not repeat the first.
        ring.push_back(between(corners[i], corners[(i + 2) % corners.size()], kStreetMargin));
    }
    return ring;
}

} // namespace bussim
