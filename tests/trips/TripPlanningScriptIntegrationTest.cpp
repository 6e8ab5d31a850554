#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HeadlessAppRun.h"
#include "KeyValueStore.h"
#include "TripPlans.h"

namespace {

namespace fs = std::filesystem;

// A whole trip as a rider plans it, the built application headless against
// bus-sim: the home page's trip entry, the own position as the start, an end
// typed and taken from the place suggestions, the plans of every policy from
// bus-sim's router, one plan step by step with its live buses refreshed, and
// that plan on the map.
class TripPlanningScriptIntegrationTest : public ::testing::Test {
 protected:
  std::size_t requestsFor(const std::string& part) { return app_.sim().requestsContaining(part); }
  HeadlessAppRun app_;
};

TEST_F(TripPlanningScriptIntegrationTest, FromTheHomePageToAPlanWithLiveBusesAndItsMap) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "tap tag=103\n"
      "expect title=\"导乘\"\n"
      "location 32.04 118.78\n"
      "wait 1\n"
      "type tag=12 \"文昌\"\n"
      "wait 1\n"
      "tap text=\"文昌公园\"\n"
      // The query button, as a finger finds it: nothing lies over it now.
      "tap point=160,182\n"
      "wait 2\n"
      "expect title=\"我的位置 -> 文昌公园\"\n"
      "dump quick.json\n"
      "shot plans.png\n"
      "tap text=\"少换乘\"\n"
      "wait 2\n"
      "dump transfer.json\n"
      "tap text=\"少步行\"\n"
      "wait 2\n"
      "dump walk.json\n"
      "row section=0 row=0\n"
      "wait 2\n"
      "expect text=\"上车：\"\n"
      "shot plan.png\n"
      "wait 11\n"
      "shot plan-refreshed.png\n"
      // The popup menu's start button, then its first item, "地图".
      "tap point=50,518\n"
      "wait 0.5\n"
      "tap point=50,368\n"
      "wait 3\n"
      "expect title=\"我的位置 -> 文昌公园\"\n"
      "dump map.json\n"
      "shot map.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

  EXPECT_GE(requestsFor("/map/suggestion/"), 1u);
  for (const char* policy : {"policy=3", "policy=4", "policy=5"}) EXPECT_EQ(requestsFor(policy), 1u) << policy;
  for (const char* dump : {"quick.json", "transfer.json", "walk.json"}) {
    EXPECT_GT(app_.viewsOfClassIn(dump, "BusroutesPageCell"), 0) << dump;
  }
  EXPECT_GE(requestsFor("Query_ByStationIDEx"), 2u) << "asked at once and again after the refresh interval";
  EXPECT_GT(app_.viewsOfClassIn("map.json", "MapView"), 0);
  EXPECT_TRUE(fs::exists(app_.shots() / "map.png"));
}

// The ends a rider names without typing: a favourite station kept, as older
// versions kept them, without its position, and the map point picker, which
// opens around the device.
TEST_F(TripPlanningScriptIntegrationTest, AFavouriteStationIsAnEndAndThePickerOpensWhereTheRiderIs) {
  {
    store::KeyValueStore store((app_.dataFolder() / store::KeyValueStore::kFileName).string());
    store.set("FavouriteStation",
              Json::array({Json{{"name", "文昌商城站"}, {"StationID", "10004"}, {"StationName", "文昌商城"}}}));
  }
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "tap tag=103\n"
      "location 32.04 118.78\n"
      "wait 1\n"
      "tap tag=1001\n"
      "alert \"收藏选点\"\n"
      "expect title=\"收藏选点\"\n"
      "row section=0 row=0\n"
      "expect title=\"导乘\"\n"
      "expect text=\"文昌商城\"\n"
      "shot favourite-end.png\n"
      "tap point=160,182\n"
      "wait 2\n"
      "expect title=\"我的位置 -> 文昌商城\"\n"
      "dump plans.json\n"
      "back\n"
      "tap tag=1000\n"
      "alert \"地图选点\"\n"
      "expect title=\"地图选点\"\n"
      "wait 2\n"
      "dump picker.json\n"
      "shot picker.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(requestsFor("Query_StaByStationNameOri"), 1u);
  EXPECT_GT(app_.viewsOfClassIn("plans.json", "BusroutesPageCell"), 0);
  EXPECT_GT(app_.viewsOfClassIn("picker.json", "MapView"), 0);
}

// With the service down, the plan list and the step view say that the answer
// could not be had, never that there is none.
TEST(TripFailuresScriptIntegrationTest, AFailedSearchAndAFailedLiveRequestSaySo) {
  HeadlessAppRun app({"--fail-rate", "1"});
  std::string plans = Json::array({TripPlans::twoLines().toJson()}).dump();
  std::string quoted;
  for (const char c : plans) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  const HeadlessAppRun::Result run = app.run(
      "wait 3\n"
      "open BusroutesPage BeginPoint=\"118.78,32.04\" BeginPointName=\"我的位置\" OverPoint=\"118.80,32.06\" "
      "OverPointName=\"鼓楼\"\n"
      "wait 2\n"
      "expect text=\"网络连接不畅\"\n"
      "expect-not text=\"未找到合适的换乘方案\"\n"
      "shot failed-plans.png\n"
      "open BusroutesPageDetail itemDict=\"" +
      quoted +
      "\" beginPointName=\"我的位置\" overPointName=\"鼓楼\" currentIndex=0\n"
      "wait 2\n"
      "expect text=\"实时公交获取失败\"\n"
      "expect-not text=\"暂无实时公交\"\n"
      "shot failed-live.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
}

// Ends that no journey joins today (here: far outside the city).
TEST(TripNoJourneyScriptIntegrationTest, ASearchWithoutAJourneySaysSo) {
  HeadlessAppRun app;
  const HeadlessAppRun::Result run = app.run(
      "wait 3\n"
      "open BusroutesPage BeginPoint=\"117.00,31.00\" BeginPointName=\"我的位置\" OverPoint=\"117.02,31.02\" "
      "OverPointName=\"远方\"\n"
      "wait 2\n"
      "expect text=\"未找到合适的换乘方案\"\n"
      "shot no-journey.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
}

}  // namespace
