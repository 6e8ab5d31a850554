/*
 * Checks the map service's searches: place catalogue, suggestions, nearby places, reverse
 * geocoding and transit plans. One handler over the shared city answers most requests, and many
 * replies are read back with the map kit's own parsers, so the tests cover the format the client
 * reads as well as the content. The query builders keep coordinates and parameters uniform.
 * Transit answers also depend on the time of day in the request context, which ask sets to eight
 * in the morning unless told otherwise.
 */
#include "SimTestCity.h"
#include "bus/BusServiceHandler.h"
#include "bus/FeedbackBook.h"
#include "city/CityGenerator.h"
#include "map/MapHandler.h"
#include "map/TransitService.h"
#include "mapkit/PoiResult.h"
#include "mapkit/SuggestionResult.h"
#include "mapkit/TransitRouteResult.h"
#include "routing/TransitNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace bussim;

namespace {

// Built on first use and then kept, so the tests share one handler and anything it prepares when
// constructed is made once.
const MapHandler &handler() {
    static const MapHandler shared(sharedTestCity());
    return shared;
}

// The time is in seconds after midnight: 8 * 3600 = 28800 is eight o'clock. The path must be one
// the handler answers, because the optional is unwrapped unchecked.
Reply ask(const std::string &path, const std::string &query, double now = 8 * 3600.0) {
    return *handler().handle(path, QueryParameters::parse(query), RequestContext{now, "http://127.0.0.1/"});
}

// std::to_string writes six decimals, so a coordinate may be sent up to 0.0000005 degrees off.
// Comparisons with the original point need a tolerance for that.
std::string coordinates(const char *prefix, const GeoPoint &point) {
    return std::string("&") + prefix + "lat=" + std::to_string(point.latitude) + "&" + prefix + "lon=" + std::to_string(point.longitude);
}

// The policy stays last, because a garbage case appends an x to this text to turn policy 3 into
// the unreadable 3x.
std::string transitQuery(const GeoPoint &from, const GeoPoint &to, int policy) {
    return "city=%E5%8D%97%E4%BA%AC%E5%B8%82" + coordinates("from", from) + coordinates("to", to) + "&policy=" + std::to_string(policy);
}

// The keyword goes in as it is, so it must already be percent-encoded. The page size is fixed at
// 10, which the page counts in the tests rely on.
std::string nearbyQuery(const std::string &keyword, int page, int radius = 2000) {
    const GeoPoint centre = sharedTestCity().centre;
    return "keyword=" + keyword + "&lat=" + std::to_string(centre.latitude) + "&lon=" + std::to_string(centre.longitude) +
           "&radius=" + std::to_string(radius) + "&page=" + std::to_string(page) + "&size=10";
}

TEST(MapSearchServiceTest, TheCatalogueHasEveryCategoryWithAddressesAsTheGeocoderWritesThem) {
    const DemoCity &city = sharedTestCity();
    std::set<std::string> categories;
    int withoutAddress = 0;
    for (const Place &place : city.places) {
        categories.insert(place.category);
        withoutAddress += place.address ? 0 : 1;
    }
    for (const char *category : {"美食", "住宿", "银行", "休闲娱乐", "学校", "医院", "公园", "自行车租赁"}) {
        EXPECT_TRUE(categories.contains(category)) << category;
    }
    EXPECT_GT(withoutAddress, 0);
    int checked = 0;
    for (const Place &place : city.places) {
        // Places without an address have nothing to compare, and after twenty checks the rest are
        // passed over to keep the number of requests small.
        if (!place.address || checked == 20) {
            continue;
        }
        ++checked;
        // The address stored in the catalogue must equal what the reverse geocoder answers for the
        // place's own position, so a change to the wording of one has to be made to the other.
        const Json geocoded = parsedBody(ask("/map/reversegeocode/", "lat=" + std::to_string(place.position.latitude) +
                                                                         "&lon=" + std::to_string(place.position.longitude)));
        EXPECT_EQ(geocoded.at("address").get<std::string>(), *place.address) << place.name;
    }
    const Json map = parsedBody(ask("/map/city/", "city=x"));
    // The map lists the whole catalogue, with the same place at its front.
    ASSERT_EQ(map.at("places").size(), city.places.size());
    EXPECT_EQ(map.at("places").at(0).at("name"), city.places.front().name);
    EXPECT_TRUE(map.contains("streets"));
}

TEST(MapSearchServiceTest, SuggestionsPutNamesThatBeginWithTheTextFirst) {
    const std::string station = sharedTestCity().stations.front().name;
    // Takes three bytes, which in UTF-8 is one whole common Chinese character.
    const std::string typed = station.substr(0, 3);
    const auto reply = mapkit::SuggestionResult::fromJson(ask("/map/suggestion/", "city=x&keyword=" + typed).body);
    ASSERT_TRUE(reply.has_value());
    ASSERT_FALSE(reply->keyList.empty());
    EXPECT_LE(reply->keyList.size(), 10u);
    EXPECT_EQ(reply->keyList.size(), reply->ptList.size());
    // Becomes true at the first name that holds the text only further in, and stays true. A name
    // beginning with the text after that point is out of order: begins, begins, holds, begins
    // fails at the fourth.
    bool holdingOnly = false;
    for (const std::string &name : reply->keyList) {
        ASSERT_NE(name.find(typed), std::string::npos);
        const bool begins = name.starts_with(typed);
        EXPECT_FALSE(begins && holdingOnly) << "a name that begins with the text comes after one that only holds it";
        holdingOnly = holdingOnly || !begins;
    }
    // A keyword that matches nothing gives two empty lists, not the status member that an empty
    // nearby search gives.
    const Json none = parsedBody(ask("/map/suggestion/", "city=x&keyword=%E6%97%A0%E6%AD%A4%E5%9C%B0%E5%90%8Dzz"));
    EXPECT_EQ(none, (Json{{"keyList", Json::array()}, {"ptList", Json::array()}}));
}

TEST(MapSearchServiceTest, NearbyCategoryPagesComeNearestFirstUntilNoneAreLeft) {
    const auto first = mapkit::PoiResult::fromJson(ask("/map/place/nearby/", nearbyQuery("%E7%BE%8E%E9%A3%9F", 0)).body);
    ASSERT_TRUE(first.has_value());
    // With ten to a page, three pages mean at least 21 places.
    EXPECT_GE(first->pageNum, 3) << "a category around the centre fills several pages";
    EXPECT_EQ(first->currentPageIndex, 0);
    ASSERT_EQ(first->poiInfoList.size(), 10u);
    const GeoPoint centre = sharedTestCity().centre;
    // The last distance and the names seen carry over from page to page, so order and uniqueness
    // are checked across page borders too.
    double last = 0;
    std::set<std::string> seen;
    for (int page = 0; page < first->pageNum; ++page) {
        const auto result = mapkit::PoiResult::fromJson(ask("/map/place/nearby/", nearbyQuery("%E7%BE%8E%E9%A3%9F", page)).body);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->totalPoiNum, first->totalPoiNum);
        for (const auto &place : result->poiInfoList) {
            // GeoPoint takes longitude first. The distance is worked out again from the
            // coordinates in the reply, hence the centimetre of slack in the two checks below.
            const double distance = centre.metresTo(GeoPoint{place.pt.longitude, place.pt.latitude});
            EXPECT_GE(distance + 0.01, last);
            EXPECT_LE(distance, 2000.01);
            last = distance;
            EXPECT_TRUE(seen.insert(place.name).second) << "no place on two pages";
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), first->totalPoiNum);
    // Pages count from 0, so pageNum is the first index past the end: with 3 pages, 0 to 2 exist
    // and 3 gives status 5, the same answer as a keyword without matches.
    EXPECT_EQ(parsedBody(ask("/map/place/nearby/", nearbyQuery("%E7%BE%8E%E9%A3%9F", first->pageNum))), (Json{{"status", 5}}));
    EXPECT_EQ(parsedBody(ask("/map/place/nearby/", nearbyQuery("zz%E6%B2%A1%E6%9C%89", 0))), (Json{{"status", 5}}));
    const auto bikes = mapkit::PoiResult::fromJson(ask("/map/place/nearby/", nearbyQuery("%E8%87%AA%E8%A1%8C%E8%BD%A6%E7%A7%9F%E8%B5%81", 0, 3000)).body);
    ASSERT_TRUE(bikes.has_value());
    EXPECT_FALSE(bikes->poiInfoList.empty()) << "typed 自行车租赁 finds rental points by name";
}

TEST(MapSearchServiceTest, GarbageParametersAreAnErrorStatusNeverACrash) {
    // Two real stations, so that the transit cases built from them are wrong in their policy
    // alone: 7 is outside the 3 to 5 used elsewhere, and 3x is not a number.
    const GeoPoint a = sharedTestCity().stations.front().position;
    const GeoPoint b = sharedTestCity().stations.back().position;
    const struct {
        const char *path;
        std::string query;
    } cases[] = {
        {"/map/suggestion/", "city=x"},
        {"/map/suggestion/", "keyword=a"},
        {"/map/place/nearby/", "keyword=a&lat=x&lon=1&radius=10&page=0&size=10"},
        {"/map/place/nearby/", "keyword=a&lat=32&lon=118&radius=-5&page=0&size=10"},
        {"/map/place/nearby/", "keyword=a&lat=32&lon=118&radius=100&page=-1&size=10"},
        {"/map/place/nearby/", "keyword=a&lat=32&lon=118&radius=100&page=0&size=100000"},
        {"/map/place/nearby/", "keyword=a&lat=132&lon=118&radius=100&page=0&size=10"},
        {"/map/place/nearby/", "lat=32&lon=118&radius=100&page=0&size=10"},
        {"/map/transit/", transitQuery(a, b, 7)},
        {"/map/transit/", transitQuery(a, b, 3) + "x"},
        {"/map/transit/", "city=&fromlat=1&fromlon=2&tolat=3&tolon=4"},
        {"/map/transit/", "city=x&fromlat=nan&fromlon=2&tolat=3&tolon=4"},
        {"/map/transit/", "city=x&fromlat=91&fromlon=2&tolat=3&tolon=4"},
        {"/map/transit/", "city=x&fromlat=1&fromlon=2&tolat=3&tolon=4&policy=abc"},
    };
    // Faulty parameters are told by the HTTP status and an error member. A well-formed request
    // that finds nothing carries its code in a status member of the body instead.
    for (const auto &c : cases) {
        const Reply reply = ask(c.path, c.query);
        EXPECT_EQ(reply.status, 400) << c.path << "?" << c.query;
        EXPECT_TRUE(parsedBody(reply).contains("error"));
    }
}

TEST(MapSearchServiceTest, TransitPlansReadAsTheMapKitReadsThemAndTheirStationsHaveLiveBuses) {
    const DemoCity &city = sharedTestCity();
    FeedbackBook feedback;
    BusServiceHandler busService(city, feedback);
    int busSteps = 0;
    int planned = 0;
    // The strides 37 and 91 spread the pairs over the city without random numbers, and the
    // remainder keeps them in range. For i = 1 the trip goes from station 37 to station 291, each
    // modulo the station count, under policy 4.
    for (std::size_t i = 0; i < 30; ++i) {
        const GeoPoint from = city.stations[(i * 37) % city.stations.size()].position;
        const GeoPoint to = city.stations[(i * 91 + 200) % city.stations.size()].position;
        const Reply reply = ask("/map/transit/", transitQuery(from, to, 3 + static_cast<int>(i % 3)));
        ASSERT_EQ(reply.status, 200);
        // A status member in place of plans means there is no journey for this pair. Such pairs
        // are skipped here, but the count after the loop allows at most 10 of the 30.
        if (parsedBody(reply).contains("status")) {
            continue;
        }
        const auto result = mapkit::TransitRouteResult::fromJson(reply.body);
        ASSERT_TRUE(result.has_value()) << reply.body;
        ASSERT_FALSE(result->plans.empty());
        EXPECT_LE(result->plans.size(), 5u);
        ++planned;
        for (const mapkit::TransitPlan &plan : result->plans) {
            EXPECT_GT(plan.distance, 0);
            // Hours and minutes are two parts of one duration, so they are joined before the
            // check: 1 hour 5 minutes is 65.
            EXPECT_GT(plan.hours * 60 + plan.minutes, 0);
            EXPECT_NEAR(plan.starting.latitude, from.latitude, 1e-6);
            for (const mapkit::TransitStep &step : plan.steps) {
                EXPECT_FALSE(step.instruction.empty());
                EXPECT_GE(step.points.size(), 2u);
                // The kind is tested first, so vehicleInfo is only read for a bus step. An empty
                // uid belongs to a direction without a map line id, which the bus service cannot
                // be asked about by Mapid.
                if (step.kind != mapkit::TransitStep::Kind::Bus || step.vehicleInfo->uid.empty()) {
                    continue;
                }
                ++busSteps;
                // Follows the path of a client: the uid and boarding station of the plan become
                // the Mapid and StationName of a live query, at the same eight o'clock the plan
                // was made for. An empty answer would mean the two services disagree on names or
                // ids.
                const auto live = busService.handle(
                    "Query_ByStationIDEx",
                    QueryParameters::parse("Mapid=" + step.vehicleInfo->uid + "&maptype=1&StationSeq=&StationName=" +
                                           step.entrance.title),
                    RequestContext{8 * 3600.0, "http://127.0.0.1/"});
                ASSERT_TRUE(live.has_value());
                EXPECT_FALSE(parsedBody(*live).empty()) << step.vehicleInfo->title << " at " << step.entrance.title;
            }
        }
    }
    EXPECT_GE(planned, 20);
    EXPECT_GT(busSteps, 0);
}

TEST(MapSearchServiceTest, CloseEndsAreTooCloseAndUnjoinableOnesHaveNoResult) {
    const GeoPoint a = sharedTestCity().stations.front().position;
    // About 110 m away in a straight line, yet still too close for a plan, just like the identical
    // ends before it.
    const GeoPoint near{a.longitude + 0.001, a.latitude + 0.0005};
    EXPECT_EQ(parsedBody(ask("/map/transit/", transitQuery(a, a, 3))), (Json{{"status", 6}}));
    EXPECT_EQ(parsedBody(ask("/map/transit/", transitQuery(a, near, 4))), (Json{{"status", 6}}));
    // Two degrees of longitude are nearly 190 km here, far beyond the city's network.
    const GeoPoint far{a.longitude + 2, a.latitude};
    EXPECT_EQ(parsedBody(ask("/map/transit/", transitQuery(a, far, 5))), (Json{{"status", 5}}));
    const GeoPoint b = sharedTestCity().stations.back().position;
    // The time is 23:59, too late for a journey between two stations of the city, so the answer is
    // the same as for ends that cannot be joined.
    EXPECT_EQ(parsedBody(ask("/map/transit/", transitQuery(a, b, 3), 23 * 3600.0 + 59 * 60)), (Json{{"status", 5}}));
}

TEST(MapSearchServiceTest, AWalkFasterThanEveryRideIsOnePlanOfOneWalkingStep) {
    const GeoPoint a = sharedTestCity().stations.front().position;
    const GeoPoint near{a.longitude + 0.005, a.latitude + 0.001};
    const double metres = TransitNetwork::walkingMetres(a, near);
    // Makes sure the ends are far enough apart to be planned at all. Otherwise the answer would be
    // status 6 and the rest of the test would say nothing about walking.
    ASSERT_GT(metres, TransitService::kTooClose);
    for (int policy : {3, 4, 5}) {
        const Reply reply = ask("/map/transit/", transitQuery(a, near, policy));
        const auto result = mapkit::TransitRouteResult::fromJson(reply.body);
        ASSERT_TRUE(result.has_value()) << reply.body;
        // A ride that arrives later than the walk must be left out under each policy, so a single
        // plan remains.
        ASSERT_EQ(result->plans.size(), 1u) << "every ride arrives after the walk: " << reply.body;
        const mapkit::TransitPlan &walk = result->plans.front();
        ASSERT_EQ(walk.steps.size(), 1u);
        EXPECT_EQ(walk.steps[0].kind, mapkit::TransitStep::Kind::Walking);
        EXPECT_EQ(walk.steps[0].distance, std::lround(metres));
        EXPECT_EQ(walk.distance, std::lround(metres));
        EXPECT_EQ(walk.steps[0].entrance.title, "起点");
        EXPECT_EQ(walk.steps[0].exit.title, "终点");
        // Seconds are rounded up to whole minutes: 60 gives 119 / 60 = 1, and 61 gives 120 / 60 =
        // 2.
        EXPECT_EQ(walk.hours * 60 + walk.minutes, (TransitNetwork::walkingSeconds(metres) + 59) / 60);
    }
}

TEST(MapSearchServiceTest, TheSameSeedAndTimeGiveTheSameAnswers) {
    // Generated afresh, not copied, so equal replies show that both the city and the answers
    // follow from the seed and centre. These values must agree with those behind the shared city.
    const DemoCity again = CityGenerator({3, {118.78, 32.04}}).generate();
    const MapHandler other(again);
    const GeoPoint a = again.stations[12].position;
    // Needs a city of at least 301 stations.
    const GeoPoint b = again.stations[300].position;
    for (int policy : {3, 4, 5}) {
        const auto query = QueryParameters::parse(transitQuery(a, b, policy));
        // Both handlers get the same time, 30000 seconds or 08:20, since departures depend on it.
        // The bodies are compared as text, so even the order of members must agree.
        EXPECT_EQ(other.handle("/map/transit/", query, RequestContext{30000, ""})->body,
                  handler().handle("/map/transit/", query, RequestContext{30000, ""})->body);
    }
    const auto nearby = QueryParameters::parse(nearbyQuery("%E9%93%B6%E8%A1%8C", 1));
    EXPECT_EQ(other.handle("/map/place/nearby/", nearby)->body, handler().handle("/map/place/nearby/", nearby)->body);
}

} // namespace
