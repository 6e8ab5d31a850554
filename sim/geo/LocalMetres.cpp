/*
 * Converts between degrees and metres with one fixed scale per axis, so of() and at() undo each
 * other up to rounding.
 */
#include "geo/LocalMetres.h"

#include <cmath>
#include <numbers>

namespace bussim {
namespace {

constexpr double kMetresPerDegree = 6371000.0 * std::numbers::pi / 180.0;

} // namespace

// The east scale is taken at the origin's latitude, so errors grow with distance north or south.
LocalMetres::LocalMetres(const GeoPoint &origin)
    : origin_(origin), metresPerDegreeEast_(kMetresPerDegree * std::cos(origin.latitude * std::numbers::pi / 180.0)) {}

std::pair<double, double> LocalMetres::of(const GeoPoint &point) const {
    return {(point.longitude - origin_.longitude) * metresPerDegreeEast_,
            (point.latitude - origin_.latitude) * kMetresPerDegree};
}

GeoPoint LocalMetres::at(double east, double north) const {
    return GeoPoint{origin_.longitude + east / metresPerDegreeEast_, origin_.latitude + north / kMetresPerDegree};
}

} // namespace bussim
