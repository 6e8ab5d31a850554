/*
 * Checks the city map, bus line and refusal answers by calling MapHandler directly, with no server
 * in between. Requests go mainly through ask, which parses the query text and unwraps the reply,
 * whose body is then read as JSON. Expected values come from the shared generated city, so the
 * JSON is compared with the stations and segments it describes. Bus line requests take their id
 * from segmentWithMapId.
 */
#include "SimTestCity.h"
#include "map/MapHandler.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bussim;

namespace {

// Unwraps the optional that handle returns, so the path must be one the handler answers; a path it
// does not know has to be tested by calling handle itself.
Reply ask(const std::string &path, const std::string &query) {
    return *MapHandler(sharedTestCity()).handle(path, QueryParameters::parse(query));
}

// Pairs in the JSON are longitude first, then latitude, the same order as GeoPoint's members.
GeoPoint pointOf(const Json &pair) { return GeoPoint{pair.at(0).get<double>(), pair.at(1).get<double>()}; }

// Returns a reference into the shared city. Directions without a map id cannot be asked for by
// uid, and at least eight stations give the course checks something to walk along. Throws if the
// city has no such direction.
const Segment &segmentWithMapId() {
    for (const Line &line : sharedTestCity().lines) {
        for (const Segment &segment : line.segments) {
            if (!segment.mapId.empty() && segment.stations.size() >= 8) {
                return segment;
            }
        }
    }
    throw std::runtime_error("no direction with a map line id");
}

TEST(MapHandlerTest, CityMapHoldsNamedStreetsBlocksWaterAndParksAroundTheCentre) {
    const Reply reply = ask("/map/city/", "city=%E5%8D%97%E4%BA%AC%E5%B8%82");
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.contentType, kJsonContentType);
    const Json map = parsedBody(reply);
    EXPECT_EQ(map.at("city"), "南京市");
    ASSERT_GE(map.at("streets").size(), 40u);
    for (const Json &street : map.at("streets")) {
        EXPECT_FALSE(street.at("name").get<std::string>().empty());
        ASSERT_GE(street.at("points").size(), 2u);
        const GeoPoint first = pointOf(street.at("points").front());
        // Only the first point of a street is measured, so a long street may run on past the 12
        // km.
        EXPECT_LT(first.metresTo(sharedTestCity().centre), 12000);
    }
    for (const char *kind : {"blocks", "water", "parks"}) {
        ASSERT_FALSE(map.at(kind).empty()) << kind;
        for (const Json &area : map.at(kind)) {
            EXPECT_GE(area.at("ring").size(), 4u) << kind;
        }
    }
}

TEST(MapHandlerTest, OneHandlerNamesEachCityMapAsItsRequestDoesWithTheSameMapAfterIt) {
    // The map after the name is written once per handler; the name is each request's own,
    // quotes and backslashes escaped, and the members keep their order.
    const MapHandler handler(sharedTestCity());
    const auto mapFor = [&](const std::string &query) {
        return parsedBody(*handler.handle("/map/city/", QueryParameters::parse(query)));
    };
    const Json plain = mapFor("city=x");
    // A quote or backslash left unescaped would spoil the JSON text, so the second case must come
    // back as the five characters a, quote, b, backslash, c.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"%E5%8D%97%E4%BA%AC%E5%B8%82", "南京市"}, {"a%22b%5Cc", "a\"b\\c"}, {"x", "x"}};
    for (const auto &[encoded, name] : cases) {
        Json map = mapFor("city=" + encoded);
        EXPECT_EQ(map.at("city"), name);
        std::vector<std::string> keys;
        for (const auto &member : map.items()) keys.push_back(member.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"city", "centre", "streets", "blocks", "water", "parks", "places"}));
        // With the name levelled to that of the plain map, comparing the whole documents shows
        // that nothing but the name depends on the request.
        map["city"] = "x";
        EXPECT_EQ(map, plain) << name;
    }
}

TEST(MapHandlerTest, StationsOfTheCityLieOnItsStreets) {
    // A station stands beside a crossing of two streets of the map.
    const Json map = parsedBody(ask("/map/city", "city=x"));
    const Station &station = sharedTestCity().stations.front();
    // Starts far above any real distance, so a map without street points fails the check.
    double nearest = 1e9;
    for (const Json &street : map.at("streets")) {
        for (const Json &point : street.at("points")) {
            nearest = std::min(nearest, pointOf(point).metresTo(station.position));
        }
    }
    EXPECT_LT(nearest, 20);
}

TEST(MapHandlerTest, BusLineAnswersStationsAndACourseAlongTheStreets) {
    const Segment &segment = segmentWithMapId();
    const Reply reply = ask("/map/busline/", "city=x&uid=" + segment.mapId);
    ASSERT_EQ(reply.status, 200);
    const Json line = parsedBody(reply);
    ASSERT_EQ(line.at("stations").size(), segment.stations.size());
    for (std::size_t i = 0; i < segment.stations.size(); ++i) {
        const Station &station = sharedTestCity().stations[static_cast<std::size_t>(segment.stations[i])];
        EXPECT_EQ(line.at("stations")[i].at("title"), station.name);
        EXPECT_LT(pointOf(line.at("stations")[i].at("position")).metresTo(station.position), 1);
    }
    // Steps join end to end, each one block long, and pass by every station.
    const Json &steps = line.at("steps");
    // A course of n points makes n - 1 steps: 10 points give 9.
    ASSERT_EQ(steps.size() + 1, segment.course.size());
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        EXPECT_LT(pointOf(steps[i].back()).metresTo(pointOf(steps[i + 1].front())), 0.01);
        EXPECT_LT(pointOf(steps[i].front()).metresTo(pointOf(steps[i].back())), 900);
    }
    // Step i starts at station i, so the index serves both lists. The last station, where the
    // final step ends, is not reached by this loop.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Station &station = sharedTestCity().stations[static_cast<std::size_t>(segment.stations[i])];
        EXPECT_LT(pointOf(steps[i].front()).metresTo(station.position), 20);
    }
}

TEST(MapHandlerTest, SomeDirectionsHaveAMapLineIdAndOthersNone) {
    int with = 0;
    int without = 0;
    for (const Line &line : sharedTestCity().lines) {
        // The conditional yields one of the two counters itself, so each segment adds one to
        // exactly one of them.
        for (const Segment &segment : line.segments) {
            (segment.mapId.empty() ? without : with) += 1;
        }
    }
    EXPECT_GT(with, 0);
    EXPECT_GT(without, 0);
}

TEST(MapHandlerTest, RefusesAMissingCityOrAnUnknownLineWithAJsonError) {
    struct Case {
        std::string path;
        std::string query;
        int status;
    };
    // The second case has a valid uid and still gets 400, so a missing city is refused whatever
    // the line is. With a city given, a missing uid counts as an unknown line and gets 404.
    for (const Case &c : std::vector<Case>{{"/map/city/", "", 400},
                                           {"/map/busline/", "uid=" + segmentWithMapId().mapId, 400},
                                           {"/map/busline/", "city=x&uid=nothing", 404},
                                           {"/map/busline/", "city=x", 404}}) {
        const Reply reply = ask(c.path, c.query);
        EXPECT_EQ(reply.status, c.status) << c.path << "?" << c.query;
        EXPECT_TRUE(parsedBody(reply).contains("error")) << c.path << "?" << c.query;
    }
    // An unknown path gives an empty optional, not an error reply.
    EXPECT_FALSE(MapHandler(sharedTestCity()).handle("/map/other", QueryParameters::parse("")));
}

} // namespace
