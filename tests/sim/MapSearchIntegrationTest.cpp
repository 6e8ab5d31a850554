/*
 * Runs the map kit's suggestion, nearby and transit searches against a live simulator. The fixture
 * points the shared map store at the simulator and gives the three searches one delegate. A test
 * starts a search, then calls nextAnswer, which turns the event loop until the delegate has
 * recorded another error code, and then reads the stored result.
 */
#include "LiveServiceWorld.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/PoiSearch.h"
#include "mapkit/RouteSearch.h"
#include "mapkit/SuggestionSearch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace mapkit;

// One delegate serves the three searches. Each callback adds to the same errors list, so its
// length counts answers of any kind, while only the latest result of each kind is kept.
class Answers : public SuggestionSearchDelegate, public PoiSearchDelegate, public RouteSearchDelegate {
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
  std::vector<int> errors;
  SuggestionResult suggestion;
  PoiResult places;
  TransitRouteResult plans;
};

// The map kit's own searches against bus-sim's map service on loopback.
class MapSearchIntegrationTest : public ::testing::Test {
 protected:
  MapSearchIntegrationTest() {
    // The store is shared by the whole process, so it must be pointed at this fixture's simulator
    // before a search starts.
    CityMapStore::shared().configure(world_.sim().baseUrl(), "南京市");
    suggestions_.setDelegate(answers_);
    nearby_.setDelegate(answers_);
    routes_.setDelegate(answers_);
  }

  // Runs the loop until the next answer has come; its error code.
  int nextAnswer() {
    // Counted before the loop runs, so only an answer that arrives during the wait ends it. Call
    // this once after each search. If nothing comes within the limit the test fails and -1 is
    // returned.
    const std::size_t before = answers_->errors.size();
    EXPECT_TRUE(world_.loop().runUntil([&] { return answers_->errors.size() > before; }, 10));
    return answers_->errors.size() > before ? answers_->errors.back() : -1;
  }

  // Declared first, so it is built before the searches and destroyed after them.
  LiveServiceWorld world_{{}, false};
  std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
  SuggestionSearch suggestions_;
  PoiSearch nearby_;
  RouteSearch routes_;
};

TEST_F(MapSearchIntegrationTest, SuggestionsNearbyPlacesAndTransitPlansComeFromTheSimulator) {
  ASSERT_TRUE(suggestions_.suggestionSearch({"南京市", "银行"}));
  ASSERT_EQ(nextAnswer(), 0);
  EXPECT_EQ(answers_->suggestion.keyword, "银行");
  EXPECT_EQ(answers_->suggestion.keyList.size(), 10u);

  // Pages count from 0, so this asks for the second page.
  ASSERT_TRUE(nearby_.poiSearchNearBy({.keyword = "住宿", .pageIndex = 1, .location = {32.04, 118.78}}));
  ASSERT_EQ(nextAnswer(), 0);
  EXPECT_EQ(answers_->places.currentPageIndex, 1);
  EXPECT_EQ(answers_->places.poiInfoList.size(), 10u);

  for (const auto policy : {TransitPolicy::LeastTime, TransitPolicy::LeastTransfer, TransitPolicy::LeastWalking}) {
    ASSERT_TRUE(routes_.transitSearch({.city = "南京市", .from = {32.02, 118.76}, .to = {32.06, 118.81}, .policy = policy}));
    ASSERT_EQ(nextAnswer(), 0);
    ASSERT_FALSE(answers_->plans.plans.empty());
    EXPECT_FALSE(answers_->plans.plans.front().steps.empty());
  }

  // The ends are only about 15 m apart, 0.0001 degrees each way.
  ASSERT_TRUE(routes_.transitSearch({.city = "南京市", .from = {32.04, 118.78}, .to = {32.0401, 118.7801}}));
  EXPECT_EQ(nextAnswer(), static_cast<int>(SearchErrorCode::RouteStartEndTooClose));
  ASSERT_TRUE(nearby_.poiSearchNearBy({.keyword = "没有这种地方", .location = {32.04, 118.78}}));
  EXPECT_EQ(nextAnswer(), static_cast<int>(SearchErrorCode::ResultNotFound));
}

}  // namespace
