#pragma once

#include "geo/GeoPoint.h"

#include <utility>

namespace bussim {

// A flat frame of metres east and north of an origin: exact enough within a city.
class LocalMetres {
public:
    explicit LocalMetres(const GeoPoint &origin);

    // (east, north) of a point, in metres.
    std::pair<double, double> of(const GeoPoint &point) const;
    // The point `east` and `north` metres from the origin.
    GeoPoint at(double east, double north) const;

private:
    GeoPoint origin_;
    double metresPerDegreeEast_;
};

} // namespace bussim
