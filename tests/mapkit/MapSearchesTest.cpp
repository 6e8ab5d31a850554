/*
 * Drives the suggestion, nearby-place and transit searches against scripted HTTP replies and
 * checks what their delegate hears. A test scripts a reply for a URL pattern on the fake
 * transport, starts a search, then calls advance so that the reply is delivered, and reads what
 * the shared delegate kept. The boolean a search returns says only whether it was started; the
 * outcome comes later as an error code, with 0 for success. The server address and city live in
 * the shared CityMapStore, which the fixture configures before a search starts.
 */
#include "TestEnvironment.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/Mercator.h"
#include "mapkit/PoiSearch.h"
#include "mapkit/RouteSearch.h"
#include "mapkit/SuggestionSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using mapkit::NearbySearchOption;
using mapkit::PoiResult;
using mapkit::PoiSearch;
using mapkit::RouteSearch;
using mapkit::SearchErrorCode;
using mapkit::SuggestionResult;
using mapkit::SuggestionSearch;
using mapkit::TransitPlan;
using mapkit::TransitRouteResult;
using mapkit::TransitStep;

// The city stands here in percent-encoded UTF-8, nine bytes for the three characters of 南京市, so a
// request carrying the raw name would not meet this rule. Only the keyword is left to the
// wildcard.
constexpr const char* kSuggestionUrl = "http://map.test/map/suggestion/?city=%E5%8D%97%E4%BA%AC%E5%B8%82&keyword=*";
constexpr const char* kPlacesUrl = "http://map.test/map/place/nearby/*";
constexpr const char* kTransitUrl = "http://map.test/map/transit/*";

// Locations travel as [longitude, latitude], the reverse of Coordinate2D. Type 2 must read as a
// walking step without a vehicle, and type 0 with a line as a ride that has one. The legs add up
// to the whole: 300 + 4930 = 5230.
constexpr const char* kPlan = R"({
  "distance": 5230, "duration": {"days": 0, "hours": 1, "minutes": 5},
  "starting": [118.78, 32.04], "terminal": [118.80, 32.06],
  "steps": [
    {"type": 2, "distance": 300, "instruction": "步行300米到鼓楼",
     "entrance": {"title": "", "location": [118.78, 32.04]}, "exit": {"title": "鼓楼", "location": [118.781, 32.041]},
     "points": [[118.78, 32.04], [118.781, 32.041]]},
    {"type": 0, "line": {"title": "34路", "uid": "m34", "stops": 6}, "distance": 4930,
     "instruction": "乘坐34路，经过6站，到达新街口",
     "entrance": {"title": "鼓楼", "location": [118.781, 32.041]}, "exit": {"title": "新街口", "location": [118.80, 32.06]},
     "points": [[118.781, 32.041], [118.79, 32.05], [118.80, 32.06]]}]})";

// One object listens to all three searches. Each result field keeps only the latest answer of its
// kind, while the error codes of all kinds pile up in one list.
class Heard : public mapkit::SuggestionSearchDelegate,
              public mapkit::PoiSearchDelegate,
              public mapkit::RouteSearchDelegate {
 public:
  void onGetSuggestionResult(SuggestionSearch&, const SuggestionResult& result, int error) override {
    errors.push_back(error);
    suggestion = result;
  }
  void onGetPoiResult(PoiSearch&, const PoiResult& result, int error) override {
    errors.push_back(error);
    places = result;
  }
  void onGetTransitRouteResult(RouteSearch&, const TransitRouteResult& result, int error) override {
    errors.push_back(error);
    plans = result;
  }
  // Grows by one with every callback, so comparing the whole list checks both the codes and how
  // many callbacks came. Clear it before a second round in the same test.
  std::vector<int> errors;
  SuggestionResult suggestion;
  PoiResult places;
  TransitRouteResult plans;
};

class MapSearchesTest : public HeadlessTest {
 protected:
  MapSearchesTest() {
    // The searches refuse to start without a server address, so this has to come before any of
    // them.
    mapkit::CityMapStore::shared().configure("http://map.test/", "南京市");
    suggestions.setDelegate(heard);
    nearby.setDelegate(heard);
    routes.setDelegate(heard);
  }

  // Pages count from 0; a negative index is refused. Radius and page size keep their defaults,
  // which show in the request as radius=2000 and size=10.
  bool searchPlaces(int page = 0) {
    return nearby.poiSearchNearBy(NearbySearchOption{.keyword = "银行", .pageIndex = page, .location = {32.04, 118.78}});
  }
  bool searchRoutes() {
    return routes.transitSearch({.city = "南京市", .from = {32.04, 118.78}, .to = {32.06, 118.80},
                                 .policy = mapkit::TransitPolicy::LeastTransfer});
  }

  // Initialised before the constructor body hands it to the searches, and, being declared first,
  // released after they are destroyed.
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  SuggestionSearch suggestions;
  PoiSearch nearby;
  RouteSearch routes;
};

TEST_F(MapSearchesTest, SuggestionsAnswerTheirOwnKeywordWithNamesAndPoints) {
  // The two lists run in parallel, name i with point i. Points are [longitude, latitude], so the
  // second one has latitude 32.05.
  transport().reply(kSuggestionUrl, R"({"keyList": ["鼓楼公园", "鼓楼医院"], "ptList": [[118.78, 32.04], [118.77, 32.05]]})");
  ASSERT_TRUE(suggestions.suggestionSearch({"南京市", "鼓楼&"}));
  advance(0.1);
  ASSERT_EQ(heard->errors, std::vector<int>{0});
  // The reply holds no keyword, so this one can only come from the search's own request.
  EXPECT_EQ(heard->suggestion.keyword, "鼓楼&");
  EXPECT_EQ(heard->suggestion.keyList, (std::vector<std::string>{"鼓楼公园", "鼓楼医院"}));
  ASSERT_EQ(heard->suggestion.ptList.size(), 2u);
  EXPECT_DOUBLE_EQ(heard->suggestion.ptList[1].latitude, 32.05);
  // A raw & would end the parameter and cut the keyword short; it has to go out as %26.
  EXPECT_NE(transport().requestedUrls().back().find("keyword=%E9%BC%93%E6%A5%BC%26"), std::string::npos)
      << "the keyword is one escaped value";
}

TEST_F(MapSearchesTest, NearbyPlacesComeAPageAtATimeWithAddressesOrNone) {
  // Twelve places at ten a page make two pages, so page 1, counted from 0, is the last and holds
  // the remaining two.
  transport().reply(kPlacesUrl, R"({"total": 12, "page": 1, "pages": 2, "places": [
      {"name": "工商银行", "address": "中山路8号", "location": [118.781, 32.041]},
      {"name": "农业银行", "address": null, "location": [118.782, 32.042]}]})");
  ASSERT_TRUE(searchPlaces(1));
  advance(0.1);
  ASSERT_EQ(heard->errors, std::vector<int>{0});
  EXPECT_EQ(heard->places.totalPoiNum, 12);
  EXPECT_EQ(heard->places.currentPageIndex, 1);
  ASSERT_EQ(heard->places.poiInfoList.size(), 2u);
  EXPECT_EQ(heard->places.poiInfoList[0].address, std::optional<std::string>("中山路8号"));
  // A null address becomes an empty optional, not an empty string, so callers can tell that there
  // is none.
  EXPECT_FALSE(heard->places.poiInfoList[1].address.has_value());
  const std::string url = transport().requestedUrls().back();
  EXPECT_NE(url.find("radius=2000&page=1&size=10"), std::string::npos) << url;
}

TEST_F(MapSearchesTest, TransitPlansReadEveryLegAndSurviveTheTripThroughJson) {
  transport().reply(kTransitUrl, std::string(R"({"plans": [)") + kPlan + "]}");
  ASSERT_TRUE(searchRoutes());
  advance(0.1);
  ASSERT_EQ(heard->errors, std::vector<int>{0});
  ASSERT_EQ(heard->plans.plans.size(), 1u);
  // Refers into the delegate's stored result, so it holds only until another transit answer
  // replaces that result.
  const TransitPlan& plan = heard->plans.plans[0];
  EXPECT_EQ(plan.distance, 5230);
  EXPECT_EQ(plan.hours, 1);
  EXPECT_EQ(plan.minutes, 5);
  ASSERT_EQ(plan.steps.size(), 2u);
  EXPECT_EQ(plan.steps[0].kind, TransitStep::Kind::Walking);
  EXPECT_FALSE(plan.steps[0].vehicleInfo.has_value());
  ASSERT_TRUE(plan.steps[1].vehicleInfo.has_value());
  EXPECT_EQ(plan.steps[1].vehicleInfo->uid, "m34");
  EXPECT_EQ(plan.steps[1].vehicleInfo->passStationNum, 6);
  EXPECT_EQ(plan.steps[1].entrance.title, "鼓楼");
  ASSERT_EQ(plan.steps[1].points.size(), 3u);
  // Steps keep their points projected to map points, so the expected value is projected from the
  // middle point of the JSON, [118.79, 32.05].
  const auto middle = mapkit::Mercator::mapPointForCoordinate({32.05, 118.79});
  EXPECT_DOUBLE_EQ(plan.steps[1].points[1].x, middle.x);
  // The LeastTransfer policy chosen in searchRoutes goes out as the number 4.
  EXPECT_NE(transport().requestedUrls().back().find("policy=4"), std::string::npos);

  // Comparing the JSON of both plans covers every field that toJson writes, without needing an
  // equality operator on the types.
  const auto again = TransitPlan::fromJson(plan.toJson());
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->toJson(), plan.toJson());
}

TEST_F(MapSearchesTest, EveryReplyThatIsNoResultIsAnErrorCode) {
  // Each body goes to all three searches, so a row must be a failure for every one of them.
  // Statuses 5 and 6 in the body have codes of their own, while 99 falls back to ServerError. The
  // long row breaks three shapes at once: a name without its point, a plan with nothing but a
  // distance, and a total that is text.
  const struct {
    const char* body;
    int status;
    bool fails;
    SearchErrorCode error;
  } cases[] = {
      {R"({"status": 5})", 200, false, SearchErrorCode::ResultNotFound},
      {R"({"status": 6})", 200, false, SearchErrorCode::RouteStartEndTooClose},
      {R"({"status": 99})", 200, false, SearchErrorCode::ServerError},
      {R"({"error": "gone"})", 404, false, SearchErrorCode::ResultNotFound},
      {"<html>oops</html>", 500, false, SearchErrorCode::ServerError},
      {"not json", 200, false, SearchErrorCode::ServerError},
      {R"({"keyList": ["a"], "ptList": [], "plans": [{"distance": 1}], "total": "x", "page": 0, "pages": 1, "places": []})",
       200, false, SearchErrorCode::ServerError},
      {"", 0, true, SearchErrorCode::NetworkError},
  };
  for (const auto& c : cases) {
    // Drops the rules of the previous row so that they cannot answer for this one.
    transport().clearRules();
    for (const char* pattern : {kSuggestionUrl, kPlacesUrl, kTransitUrl}) {
      if (c.fails) {
        transport().fail(pattern);
      } else {
        transport().reply(pattern, c.body, c.status);
      }
    }
    heard->errors.clear();
    ASSERT_TRUE(suggestions.suggestionSearch({"南京市", "鼓楼"}));
    ASSERT_TRUE(searchPlaces());
    ASSERT_TRUE(searchRoutes());
    advance(0.1);
    const int error = static_cast<int>(c.error);
    // All three codes are equal, so the order in which the searches answer does not matter.
    EXPECT_EQ(heard->errors, (std::vector<int>{error, error, error})) << c.body;
  }
}

TEST_F(MapSearchesTest, ASuggestionReplyWithoutNamesIsNoResult) {
  transport().reply(kSuggestionUrl, R"({"keyList": [], "ptList": []})");
  ASSERT_TRUE(suggestions.suggestionSearch({"南京市", "无此地"}));
  advance(0.1);
  // An empty name list arrives with HTTP 200 and the proper shape, yet counts as nothing found;
  // the keyword is still filled in.
  EXPECT_EQ(heard->errors, std::vector<int>{static_cast<int>(SearchErrorCode::ResultNotFound)});
  EXPECT_EQ(heard->suggestion.keyword, "无此地");
}

// Each call breaks one precondition: an empty keyword, an empty city, a latitude of 132.04 beyond
// 90, a negative page, a longitude of 200 beyond 180. The last one has good arguments but no
// server address.
TEST_F(MapSearchesTest, SearchesThatCannotBeAskedAreRefusedAndSendNothing) {
  EXPECT_FALSE(suggestions.suggestionSearch({"南京市", ""}));
  EXPECT_FALSE(suggestions.suggestionSearch({"", "鼓楼"}));
  EXPECT_FALSE(nearby.poiSearchNearBy(NearbySearchOption{.keyword = "", .location = {32.04, 118.78}}));
  EXPECT_FALSE(nearby.poiSearchNearBy(NearbySearchOption{.keyword = "银行", .location = {132.04, 118.78}}));
  EXPECT_FALSE(nearby.poiSearchNearBy(NearbySearchOption{.keyword = "银行", .pageIndex = -1, .location = {32.04, 118.78}}));
  EXPECT_FALSE(routes.transitSearch({.city = "南京市", .from = {32.04, 118.78}, .to = {32.06, 200}}));
  mapkit::CityMapStore::shared().configure("", "南京市");
  EXPECT_FALSE(searchRoutes());
  EXPECT_TRUE(transport().requestedUrls().empty());
}

TEST_F(MapSearchesTest, ANewerSearchReplacesARunningOneAndAGoneSearchCallsBackNoMore) {
  // The reply is held back for 1 second, so the second search starts while the first is still
  // running. Advancing by 2 passes both due times, and the single 0 shows that the replaced search
  // stayed silent. An empty plan list is a success here, unlike an empty suggestion list.
  transport().replyAfter(kTransitUrl, 1, R"({"plans": []})");
  ASSERT_TRUE(searchRoutes());
  ASSERT_TRUE(searchRoutes());
  advance(2);
  EXPECT_EQ(heard->errors, std::vector<int>{0});

  heard->errors.clear();
  auto gone = std::make_unique<RouteSearch>();
  gone->setDelegate(heard);
  ASSERT_TRUE(gone->transitSearch({.city = "南京市", .from = {32.04, 118.78}, .to = {32.06, 118.80}}));
  // Destroyed with its request still running; the clock then passes the moment the reply is due,
  // and the delegate, which is still alive, must hear nothing.
  gone.reset();
  advance(2);
  EXPECT_TRUE(heard->errors.empty());
}

}  // namespace
