/*
 * Lays out the crossings row by row, with a shifted position and a name for each, then answers
 * index and neighbour queries by arithmetic on that order. The order in which nodes_ is filled
 * must match index().
 */
#include "city/StreetGrid.h"

namespace bussim {

StreetGrid::StreetGrid(int columns, int rows, GeoPoint centre, RandomSource &random, ChineseNames &names)
    : columns_(columns), rows_(rows), columnRoads_(names.roads(columns)), rowRoads_(names.roads(rows)) {
    const std::vector<std::string> &columnRoads = columnRoads_;
    const std::vector<std::string> &rowRoads = rowRoads_;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            GridNode node;
            node.column = column;
            node.row = row;
            const double jitterLon = (random.unit() - 0.5) * 0.0016;
            const double jitterLat = (random.unit() - 0.5) * 0.0014;
            // Centres the grid: with 5 columns, column 0 lies 2 spacings west. The 2.0 keeps the
            // half step for even counts. The shift is at most 0.0008 degrees, so columns cannot
            // swap places.
            node.position.longitude = centre.longitude + (column - (columns - 1) / 2.0) * kColumnSpacing + jitterLon;
            node.position.latitude = centre.latitude + (row - (rows - 1) / 2.0) * kRowSpacing + jitterLat;
            node.name = random.chance(0.3) ? names.uniqueLandmark()
                                           : columnRoads[static_cast<std::size_t>(column)] +
                                                 rowRoads[static_cast<std::size_t>(row)] + "口";
            nodes_.push_back(std::move(node));
        }
    }
}

int StreetGrid::index(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
        return -1;
    }
    return row * columns_ + column;
}

// Gives two to four crossings in a grid of at least 2 by 2; the index must be valid, as node()
// does not check it.
std::vector<int> StreetGrid::neighbours(int index) const {
    const GridNode &here = node(index);
    std::vector<int> found;
    for (const auto &[dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int next = this->index(here.column + dc, here.row + dr);
        if (next >= 0) {
            found.push_back(next);
        }
    }
    return found;
}

} // namespace bussim
