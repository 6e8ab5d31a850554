#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "HeadlessAppRun.h"

namespace {

namespace fs = std::filesystem;

// The built application, headless against bus-sim, opening the map of the
// demo city's line 1001 in its up direction, drawn from three of its own
// stations (no map line id): the city comes from the map server, the
// vehicles from the service.
TEST(LineMapScriptIntegrationTest, TheRunnerShowsTheLineAndItsVehiclesOnTheCity) {
  const std::string up =
      R"({\"SegmentID\":\"50001\",\"Baidumapid\":\"\",\"StationList\":[)"
      R"({\"StationID\":\"10001\",\"StationName\":\"西和平公园\",\"StationPostion\":{\"Longitude\":118.800634,\"Latitude\":32.017307}},)"
      R"({\"StationID\":\"10002\",\"StationName\":\"珠江大厦\",\"StationPostion\":{\"Longitude\":118.807023,\"Latitude\":32.017164}},)"
      R"({\"StationID\":\"10003\",\"StationName\":\"红旗路青云街口\",\"StationPostion\":{\"Longitude\":118.81313,\"Latitude\":32.017079}}]})";
  HeadlessAppRun app;
  const HeadlessAppRun::Result run = app.run(
      "wait 3\n"
      "open EachBusMapPage title=\"13路\" RouteID=\"1001\" UpInfoDict=\"" + up + "\" DownUp=\"上行\"\n"
      "expect title=\"13路\"\n"
      "expect text=\"西和平公园\"\n"
      "wait 3\n"
      "shot line-map.png\n"
      "dump line-map.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app.shots() / "line-map.png"));

  std::ifstream dumpFile(app.shots() / "line-map.json");
  const std::string dump{std::istreambuf_iterator<char>(dumpFile), std::istreambuf_iterator<char>()};
  EXPECT_NE(dump.find("开往:"), std::string::npos) << "the vehicles of the reply are on the map";

  const auto requests = app.sim().requestLogLines();
  const auto asked = [&](const std::string& part) {
    return std::count_if(requests.begin(), requests.end(),
                         [&](const std::string& target) { return target.find(part) != std::string::npos; });
  };
  EXPECT_GE(asked("QueryDetail_ByRouteID/?RouteID=1001&Segmentid=50001"), 2) << "on appearing and 2 s later";
  EXPECT_GE(asked("/map/city/"), 1);
}

}  // namespace
