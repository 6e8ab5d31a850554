/*
 * Checks the advertisement operations of the simulator by passing parsed query strings straight to
 * the handler and reading back the JSON body. Paging, station filtering and click counting are all
 * measured against the shared test city, so expected values come from its ads wherever possible.
 * The handler belongs to the fixture, so click counts build up within one test and start afresh in
 * the next.
 */
#include "SimTestCity.h"
#include "ads/AdServiceHandler.h"

#include <gtest/gtest.h>

using namespace bussim;

namespace {

class AdServiceHandlerTest : public ::testing::Test {
protected:
    AdServiceHandler ads{sharedTestCity()};
    RequestContext context{8 * 3600, "http://127.0.0.1:9/"};

    Json call(const std::string &operation, const std::string &query) {
        const auto reply = ads.handle(operation, QueryParameters::parse(query), context);
        EXPECT_TRUE(reply.has_value()) << operation;
        // A failed EXPECT does not stop the test, so a missing reply becomes a null Json instead
        // of being dereferenced.
        return reply ? parsedBody(*reply) : Json();
    }
};

TEST_F(AdServiceHandlerTest, CityAdsComeInPagesAndTheLastPageEndsTheList) {
    std::size_t cityAds = 0;
    for (const Ad &ad : sharedTestCity().ads) {
        // A negative station marks an ad for the whole city; the comparison adds 1 or 0 to the
        // count.
        cityAds += ad.station < 0;
    }
    ASSERT_EQ(cityAds, 13u);
    // With 13 ads and 5 rows, pages 1 to 3 hold 5, 5 and 3. Page 4 still has "success" but no
    // "data", which is how a client learns the list has ended.
    const std::vector<std::pair<int, std::size_t>> pages = {{1, 5}, {2, 5}, {3, 3}, {4, 0}};
    for (const auto &[page, count] : pages) {
        const Json reply = call("getCityData.xhtml", "page=" + std::to_string(page) + "&rows=5");
        ASSERT_TRUE(reply.contains("success")) << page;
        EXPECT_EQ(reply.contains("data") ? reply["data"].size() : 0u, count) << page;
    }
    const Json first = call("getCityData.xhtml", "page=1&rows=5")["data"][0];
    std::vector<std::string> keys;
    for (const auto &item : first.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"adid", "type", "title", "imgurl", "price", "tel", "address", "longitude", "latitude"}));
    EXPECT_EQ(first["type"], "City");
    EXPECT_EQ(first["imgurl"], "http://127.0.0.1:9/img/ad/" + std::to_string(first["adid"].get<long long>()) + ".png");
    EXPECT_NE(first["longitude"].get<std::string>().find('.'), std::string::npos);
}

TEST_F(AdServiceHandlerTest, StationAdsBelongToTheirStation) {
    const DemoCity &city = sharedTestCity();
    const Ad &stationAd = *std::find_if(city.ads.begin(), city.ads.end(), [](const Ad &ad) { return ad.station >= 0; });
    // The ad stores an index into the city's stations, while the request carries the station's id.
    const std::string station = city.stations[static_cast<std::size_t>(stationAd.station)].id;
    const Json reply = call("getStationData.xhtml", "page=1&rows=50&position=" + station);
    ASSERT_TRUE(reply.contains("data"));
    for (const Json &ad : reply["data"]) {
        EXPECT_EQ(ad["type"], "Station");
    }
    EXPECT_EQ(reply["data"][0]["adid"], stationAd.id);
    EXPECT_FALSE(call("getStationData.xhtml", "page=1&rows=5&position=none").contains("data"));
    EXPECT_FALSE(call("getCityData.xhtml", "page=1").contains("data"));
}

TEST_F(AdServiceHandlerTest, ClicksAreCountedPerAd) {
    // The count follows the ad id and ignores location: id 2 reaches 2 across two locations, while
    // id 3 starts at 1.
    EXPECT_EQ(call("updateClickNum.xhtml", "id=2&location=1")["clickNum"], 1);
    EXPECT_EQ(call("updateClickNum.xhtml", "id=2&location=2")["clickNum"], 2);
    EXPECT_EQ(call("updateClickNum.xhtml", "id=3&location=1")["clickNum"], 1);
    EXPECT_EQ(call("updateClickNum.xhtml", "id=99999&location=1")["success"], false);
    EXPECT_FALSE(ads.handle("getNothing.xhtml", QueryParameters{}, context).has_value());
}

} // namespace
