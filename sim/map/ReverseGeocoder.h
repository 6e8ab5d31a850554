#pragma once

#include "city/DemoCity.h"
#include "protocol/Reply.h"

#include <optional>

namespace bussim {

// The map kit's reverse geocoding for the demo city:
//   /map/reversegeocode/?lat=LAT&lon=LON
// The address of a point is on the street nearest to it: the street's name and a house
// number counted along the street (odd on one side, even on the other), at the foot of
// the point on that street. The places nearby are the stations within 600 m of that
// foot, nearest first (at most 10). A point farther than 2 km from every street has no
// address (404); a missing or invalid latitude or longitude is a 400.
class ReverseGeocoder {
public:
    static constexpr double kFarthestStreet = 2000;
    static constexpr double kNearbyRadius = 600;
    static constexpr std::size_t kNearbyCount = 10;
    // Metres of street per pair of house numbers.
    static constexpr double kLotLength = 20;

    explicit ReverseGeocoder(const DemoCity &city) : city_(city) {}

    Reply answer(std::optional<double> latitude, std::optional<double> longitude) const;

private:
    struct Address {
        const MapStreet *street = nullptr;
        GeoPoint foot;
        double distance = 0;
        int houseNumber = 0;
    };

    Address nearestStreet(const GeoPoint &point) const;
    Json nearbyPlaces(const GeoPoint &foot, const std::string &streetName) const;

    const DemoCity &city_;
};

} // namespace bussim
