#pragma once

#include "city/ChineseNames.h"
#include "city/RandomSource.h"
#include "geo/GeoPoint.h"

#include <string>
#include <vector>

namespace bussim {

struct GridNode {
    int column = 0;
    int row = 0;
    GeoPoint position;
    std::string name;
};

// The demo city's streets: a slightly crooked grid of crossings around the centre.
// Each crossing is named after its two roads or after a place beside it.
class StreetGrid {
public:
    static constexpr double kColumnSpacing = 0.0060;
    static constexpr double kRowSpacing = 0.0050;

    StreetGrid(int columns, int rows, GeoPoint centre, RandomSource &random, ChineseNames &names);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int size() const { return static_cast<int>(nodes_.size()); }
    const GridNode &node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
    // The crossing at (column, row), or -1 outside the grid.
    int index(int column, int row) const;
    std::vector<int> neighbours(int index) const;
    // The road that runs north-south through a column, and west-east through a row.
    const std::string &columnRoad(int column) const { return columnRoads_[static_cast<std::size_t>(column)]; }
    const std::string &rowRoad(int row) const { return rowRoads_[static_cast<std::size_t>(row)]; }

private:
    int columns_;
    int rows_;
    std::vector<std::string> columnRoads_;
    std::vector<std::string> rowRoads_;
    std::vector<GridNode> nodes_;
};

} // namespace bussim
