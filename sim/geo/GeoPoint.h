#pragma once

namespace bussim {

// A position in decimal degrees.
struct GeoPoint {
    double longitude = 0;
    double latitude = 0;

    // Distance along the ground in metres; exact enough for a city.
    double metresTo(const GeoPoint &other) const;
    // The point a fraction `t` (0..1) of the way to `other`.
    GeoPoint towards(const GeoPoint &other, double t) const;
};

} // namespace bussim
