#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "city/CityGenerator.h"
#include "HeadlessAppRun.h"

namespace {

namespace fs = std::filesystem;

// The city bus-sim serves by default.
const bussim::DemoCity& city() {
  static const bussim::DemoCity generated = bussim::CityGenerator(bussim::CityOptions{}).generate();
  return generated;
}

// The second station of the first line's first direction.
const bussim::Station& lineStation() {
  const bussim::Segment& segment = city().lines.front().segments.front();
  return city().stations[static_cast<std::size_t>(segment.stations.at(1))];
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The nearby search as a rider uses it, the built application headless
// against bus-sim: the home page's nearby entry with the device's position,
// banks around it from the map kit, the stations around it from the bus
// service within the set radius and again within a smaller one, and a
// station from that list marked on the map, and the plan list of a trip there.
class NearbyScriptIntegrationTest : public ::testing::Test {
 protected:
  std::size_t requestsFor(const std::string& part) { return app_.sim().requestsContaining(part); }
  HeadlessAppRun app_;
};

TEST_F(NearbyScriptIntegrationTest, FromTheHomeEntryThroughTheSearchesToAListedStationOnTheMap) {
  // A little north of a station, so that the nearest station is not the rider's own spot.
  const bussim::GeoPoint near = lineStation().position;
  const std::string location = std::to_string(near.latitude + 0.002) + "," + std::to_string(near.longitude);
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "tap tag=104\n"
      "expect title=\"周边\"\n"
      "wait 2\n"
      "shot located.png\n"
      "tap text=\"周边快查\"\n"
      "wait 0.5\n"
      "expect text=\"1000米  \"\n"
      "shot categories.png\n"
      "tap text=\"银行\"\n"
      "wait 2\n"
      "dump banks.json\n"
      "shot banks.png\n"
      "back\n"
      "wait 1\n"
      "tap text=\"周边快查\"\n"
      "wait 0.5\n"
      "tap text=\"公交站点\"\n"
      "wait 2\n"
      "dump stations-1000.json\n"
      "back\n"
      "wait 1\n"
      "tap text=\"周边快查\"\n"
      "wait 0.5\n"
      "tap tag=13\n"
      "alert \"500米\"\n"
      "wait 0.5\n"
      "expect text=\"500米  \"\n"
      "tap text=\"公交站点\"\n"
      "wait 2\n"
      "dump stations-500.json\n"
      "shot stations.png\n"
      "row section=0 row=0\n"
      "wait 1\n"
      "expect title=\"周边\"\n"
      "dump station-on-map.json\n"
      "shot station-on-map.png\n"
      "tap text=\"导乘\"\n"
      "wait 3\n"
      "dump route.json\n"
      "shot route.png\n",
      {"--location", location});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

  EXPECT_GE(requestsFor("/map/reversegeocode/"), 1u);
  EXPECT_GT(app_.viewsOfClassIn("banks.json", "SearchListCell"), 0) << "banks listed";
  EXPECT_GE(requestsFor("/map/place/nearby/?keyword=%E9%93%B6%E8%A1%8C"), 1u);
  EXPECT_EQ(requestsFor("Query_NearbyStatInfo"), 2u);
  EXPECT_EQ(requestsFor("&Range=1000"), 1u);
  EXPECT_EQ(requestsFor("&Range=500"), 1u);
  EXPECT_GT(app_.viewsOfClassIn("stations-1000.json", "OtherNeraByCell"), 0);
  EXPECT_GT(app_.viewsOfClassIn("stations-500.json", "OtherNeraByCell"), 0);
  EXPECT_EQ(app_.viewsOfClassIn("station-on-map.json", "OtherNeraByCell"), 0) << "back on the map";
  EXPECT_TRUE(fs::exists(app_.shots() / "station-on-map.png"));
  EXPECT_EQ(requestsFor("/map/transit/"), 1u) << "a route from the rider's position to the marked station";
  // The station is a short walk away, for which bus-sim finds no ride: the
  // plan list opens on the query and says so.
  EXPECT_GT(app_.viewsOfClassIn("route.json", "CollapseClick"), 0) << "the plan list for the marked station";
}

TEST_F(NearbyScriptIntegrationTest, TheLinePagesStationPanelOpensTheMapOnItsStation) {
  const bussim::Station& station = lineStation();
  const bussim::Line& line = city().lines.front();
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open EachBusListPage RouteID=" +
      quoted(std::to_string(line.id)) + " Showid=" + quoted(station.id) + " title=" + quoted(line.name) +
      "\n"
      "wait 2\n"
      "tap tag=35\n"
      "wait 1\n"
      "expect title=\"周边\"\n"
      "dump station.json\n"
      "shot station.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_GT(app_.viewsOfClassIn("station.json", "MapView"), 0);
  EXPECT_EQ(app_.viewsWithTextIn("station.json", station.name), 1) << "the point panel names the station";
  EXPECT_EQ(requestsFor("/map/reversegeocode/"), 0u) << "no position: the station stays the panel point";
}

}  // namespace
