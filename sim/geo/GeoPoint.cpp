/*
 * Treats the small area between two points as flat, for both distances and interpolation.
 */
#include "geo/GeoPoint.h"

#include <cmath>
#include <numbers>

namespace bussim {

double GeoPoint::metresTo(const GeoPoint &other) const {
    constexpr double kEarthRadius = 6371000.0;
    constexpr double kRadians = std::numbers::pi / 180.0;
    // A degree of longitude shrinks with the cosine of latitude, to half at 60 degrees; the mean
    // makes the distance equal both ways.
    const double meanLatitude = (latitude + other.latitude) / 2 * kRadians;
    const double dx = (other.longitude - longitude) * kRadians * std::cos(meanLatitude);
    const double dy = (other.latitude - latitude) * kRadians;
    return std::sqrt(dx * dx + dy * dy) * kEarthRadius;
}

GeoPoint GeoPoint::towards(const GeoPoint &other, double t) const {
    return GeoPoint{longitude + (other.longitude - longitude) * t, latitude + (other.latitude - latitude) * t};
}

} // namespace bussim
