#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HeadlessAppRun.h"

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
      "tap tag=16\n"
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

}  // namespace
