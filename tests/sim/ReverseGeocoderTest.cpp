/*
 * Sends raw query strings to a MapHandler over the shared test city and checks the JSON that comes
 * back: the street address, its place on the street, the stations nearby and the refusals. Points
 * are turned into a query by queryAt, sent by ask, and read back from the answer by pointOf, so
 * that places are compared in metres. Each ask builds its own handler; the city is what the
 * requests have in common.
 */
#include "SimTestCity.h"
#include "map/MapHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace bussim;

namespace {

// The handler's result is dereferenced directly, so the path has to be one that the handler
// answers.
Reply ask(const std::string &query) {
    return *MapHandler(sharedTestCity()).handle("/map/reversegeocode/", QueryParameters::parse(query));
}

std::string queryAt(const GeoPoint &point) {
    // std::to_string writes six decimals, so the point asked about can be some 0.06 m off in
    // latitude; distances checked against it need a tolerance.
    return "lat=" + std::to_string(point.latitude) + "&lon=" + std::to_string(point.longitude);
}

GeoPoint pointOf(const Json &pair) { return GeoPoint{pair.at(0).get<double>(), pair.at(1).get<double>()}; }

// The middle of the first street's first block, moved `metres` off it, square to
// the street (to its left for a positive distance).
GeoPoint besideFirstStreet(double metres) {
    const MapStreet &first = sharedTestCity().map.streets.front();
    const GeoPoint from = first.points.at(0);
    const GeoPoint to = first.points.at(1);
    // A degree of longitude is shorter than one of latitude by this factor, about 0.85 at 32
    // degrees north. Without it the offset would not be square to a slanting street.
    const double east = std::cos(from.latitude * 3.14159265358979 / 180);
    const double dx = (to.longitude - from.longitude) * east;
    const double dy = to.latitude - from.latitude;
    const double length = std::hypot(dx, dy);
    const double degrees = metres / 111195.0;
    GeoPoint point = from.towards(to, 0.5);
    // (-dy, dx) is the street's direction turned a quarter to the left, and dividing by east turns
    // the step back into degrees of longitude. For a street running due east dy is 0, so 15 metres
    // adds about 0.000135 to the latitude alone. The two street points must differ, or length is
    // 0.
    point.longitude += -dy / length * degrees / east;
    point.latitude += dx / length * degrees;
    return point;
}

TEST(ReverseGeocoderTest, AnswersTheNearestStreetWithAHouseNumberAndTheStationsNearby) {
    const Station &station = sharedTestCity().stations.front();
    GeoPoint asked = station.position;
    asked.latitude += 8 / 111195.0;
    const Reply reply = ask(queryAt(asked));
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, kJsonContentType);
    const Json answer = parsedBody(reply);

    const std::string streetName = answer.at("addressDetail").at("street");
    const std::string number = answer.at("addressDetail").at("streetNumber");
    EXPECT_EQ(answer.at("address"), streetName + number);
    EXPECT_NE(number.find("号"), std::string::npos);
    // The address lies on its street, near the point.
    const GeoPoint location = pointOf(answer.at("location"));
    EXPECT_LT(asked.metresTo(location), 100);

    bool stationListed = false;
    for (const Json &poi : answer.at("poiList")) {
        stationListed = stationListed || poi.at("name") == station.name;
    }
    EXPECT_TRUE(stationListed);
    ASSERT_FALSE(answer.at("poiList").empty());
    ASSERT_LE(answer.at("poiList").size(), ReverseGeocoder::kNearbyCount);
    double previous = 0;
    for (const Json &poi : answer.at("poiList")) {
        EXPECT_FALSE(poi.at("name").get<std::string>().empty());
        // Nearness is measured from the address on the street, not from the point asked about.
        const double distance = location.metresTo(pointOf(poi.at("location")));
        EXPECT_LE(distance, ReverseGeocoder::kNearbyRadius);
        EXPECT_GE(distance, previous) << "nearest first";
        previous = distance;
    }
}

TEST(ReverseGeocoderTest, TheAddressIsAtTheFootOfThePointAndTheSidesHaveOddAndEvenNumbers) {
    const GeoPoint asked = besideFirstStreet(15);
    const GeoPoint foot = pointOf(parsedBody(ask(queryAt(asked))).at("location"));
    EXPECT_NEAR(asked.metresTo(foot), 15, 1);

    const Json north = parsedBody(ask(queryAt(besideFirstStreet(12))));
    const Json south = parsedBody(ask(queryAt(besideFirstStreet(-12))));
    // Odd against even only means something on one street, so the test stops here if the two
    // points fall on different ones.
    ASSERT_EQ(north.at("addressDetail").at("street"), south.at("addressDetail").at("street"));
    // std::stoi reads the leading digits and stops at the sign after them, so "12号" gives 12.
    const int northNumber = std::stoi(north.at("addressDetail").at("streetNumber").get<std::string>());
    const int southNumber = std::stoi(south.at("addressDetail").at("streetNumber").get<std::string>());
    EXPECT_NE(northNumber % 2, southNumber % 2);
}

TEST(ReverseGeocoderTest, RefusesPointsOffTheEarthAndHasNoAddressFarFromTheCity) {
    // A missing, unreadable or out-of-range coordinate is a 400. A real place with no street near
    // is a 404, and that includes 0,0, which must not pass for a missing value.
    const struct {
        const char *query;
        int status;
    } cases[] = {
        {"lat=32.04", 400},           {"lon=118.78", 400},          {"lat=abc&lon=118.78", 400},
        {"lat=91&lon=118.78", 400},   {"lat=32&lon=181", 400},      {"lat=0.0&lon=0.0", 404},
        {"lat=-33.9&lon=151.2", 404},
    };
    for (const auto &c : cases) {
        const Reply reply = ask(c.query);
        EXPECT_EQ(reply.status, c.status) << c.query;
        EXPECT_TRUE(parsedBody(reply).contains("error")) << c.query;
    }
}

} // namespace
