/*
 * Turns a point into a street address by projecting it onto each piece of each street and keeping
 * the closest foot. The house number comes from how far along the street that foot lies and on
 * which side the point is. The reply's location and the stations listed nearby are both based on
 * the foot, not on the point asked for.
 */
#include "map/ReverseGeocoder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace bussim {
namespace {

// Metres east and north of an origin; flat enough within a city.
struct LocalPoint {
    double x = 0;
    double y = 0;
};

constexpr double kMetresPerDegree = 6371000.0 * std::numbers::pi / 180.0;

LocalPoint local(const GeoPoint &point, const GeoPoint &origin) {
    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees it is half as
    // long as a degree of latitude.
    const double east = std::cos(origin.latitude * std::numbers::pi / 180.0);
    return {(point.longitude - origin.longitude) * kMetresPerDegree * east,
            (point.latitude - origin.latitude) * kMetresPerDegree};
}

Json pointOf(const GeoPoint &point) { return Json::array({point.longitude, point.latitude}); }

Reply error(int status, const std::string &message) {
    Reply reply = Reply::json(Json{{"error", message}});
    reply.status = status;
    return reply;
}

} // namespace

Reply ReverseGeocoder::answer(std::optional<double> latitude, std::optional<double> longitude) const {
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) {
        return error(400, "lat and lon must be degrees");
    }
    const GeoPoint point{*longitude, *latitude};
    const Address address = nearestStreet(point);
    // The street stays null when no street has two points to form a piece.
    if (address.street == nullptr || address.distance > kFarthestStreet) {
        return error(404, "no address here");
    }
    const std::string number = std::to_string(address.houseNumber) + "号";
    return Reply::json(Json{{"location", pointOf(address.foot)},
                            {"address", address.street->name + number},
                            {"addressDetail", Json{{"street", address.street->name}, {"streetNumber", number}}},
                            {"poiList", nearbyPlaces(address.foot, address.street->name)}});
}

ReverseGeocoder::Address ReverseGeocoder::nearestStreet(const GeoPoint &point) const {
    Address best;
    best.distance = std::numeric_limits<double>::infinity();
    for (const MapStreet &street : city_.map.streets) {
        // Metres of this street before the current piece; it grows for each piece, nearest or not,
        // so that house numbers run on across bends.
        double along = 0;
        for (std::size_t i = 0; i + 1 < street.points.size(); ++i) {
            const GeoPoint &from = street.points[i];
            const GeoPoint &to = street.points[i + 1];
            const LocalPoint end = local(to, from);
            const LocalPoint here = local(point, from);
            const double length = std::hypot(end.x, end.y);
            // The share of the piece at which the foot lies, from the dot product. Clamping keeps
            // the foot between the two ends, and the length test avoids dividing by zero when two
            // points coincide.
            const double t = length > 0 ? std::clamp((here.x * end.x + here.y * end.y) / (length * length), 0.0, 1.0) : 0;
            const GeoPoint foot = from.towards(to, t);
            const double distance = point.metresTo(foot);
            // Strictly less, so at equal distance, as at a crossing, the street listed first wins.
            if (distance < best.distance) {
                // Odd numbers on the left of the street's direction, even on the right.
                const bool left = end.x * here.y - end.y * here.x > 0;
                // A foot 45 m along is in lot 45 / 20 = 2, giving number 5 on the left or 6 on the
                // right. Lot 0 gives 1 or 2. A point exactly on the line counts as right.
                const int lot = static_cast<int>((along + t * length) / kLotLength);
                best = Address{&street, foot, distance, lot * 2 + (left ? 1 : 2)};
            }
            along += length;
        }
    }
    return best;
}

Json ReverseGeocoder::nearbyPlaces(const GeoPoint &foot, const std::string &streetName) const {
    std::vector<std::pair<double, const Station *>> near;
    for (const Station &station : city_.stations) {
        const double distance = foot.metresTo(station.position);
        if (distance <= kNearbyRadius) {
            near.emplace_back(distance, &station);
        }
    }
    std::sort(near.begin(), near.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Cut only after sorting, so that the farthest stations are the ones dropped.
    if (near.size() > kNearbyCount) {
        near.resize(kNearbyCount);
    }
    Json places = Json::array();
    for (const auto &[distance, station] : near) {
        // Each station is given the street of the address found, not one worked out from its own
        // position.
        places.push_back(Json{{"name", station->name}, {"address", streetName}, {"location", pointOf(station->position)}});
    }
    return places;
}

} // namespace bussim
