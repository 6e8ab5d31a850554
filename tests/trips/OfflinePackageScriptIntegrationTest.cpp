/*
 * Shows that a downloaded map package alone is enough to draw the city behind a line. One
 * application object is run three times over the same data folder: with the server to fetch the
 * package, without the server but with the package, and without either. The last two runs draw the
 * same map, and their pixel counts are compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HeadlessAppRun.h"
#include "PngPixels.h"

namespace {

namespace fs = std::filesystem;

// The map of line 13 drawn from three of its stations.
std::string lineMapScript(const std::string& shot) {
  // The raw strings keep their backslashes, so the script receives escaped quotes and the whole
  // JSON stays one quoted UpInfoDict argument.
  const std::string up =
      R"({\"SegmentID\":\"50001\",\"Baidumapid\":\"\",\"StationList\":[)"
      R"({\"StationID\":\"10001\",\"StationName\":\"西和平公园\",\"StationPostion\":{\"Longitude\":118.800634,\"Latitude\":32.017307}},)"
      R"({\"StationID\":\"10002\",\"StationName\":\"珠江大厦\",\"StationPostion\":{\"Longitude\":118.807023,\"Latitude\":32.017164}},)"
      R"({\"StationID\":\"10003\",\"StationName\":\"红旗路青云街口\",\"StationPostion\":{\"Longitude\":118.81313,\"Latitude\":32.017079}}]})";
  return "wait 4\n"
         "open EachBusMapPage title=\"13路\" RouteID=\"1001\" UpInfoDict=\"" +
         up +
         "\" DownUp=\"上行\"\n"
         "wait 2\n"
         "shot " +
         shot + "\n";
}

// Pixels of the map area that are not bare land.
int drawnPixels(const fs::path& shot) {
  // An image that does not load has already failed the test through the expectation; the 0
  // returned then only lets the caller carry on.
  PngPixels pixels(shot.string());
  EXPECT_TRUE(pixels.loaded()) << shot;
  return pixels.loaded() ? pixels.countDifferent(0, 200, 640, 700, 242, 239, 233) : 0;
}

// The built application fetches the city's offline package from bus-sim;
// once bus-sim is gone, the line map still draws the city from it.
TEST(OfflinePackageScriptIntegrationTest, ThePackageFetchedEarlierDrawsTheMapWithoutTheServer) {
  HeadlessAppRun app;
  const HeadlessAppRun::Result fetched = app.run(
      "wait 2\n"
      "open settings\n"
      "tap text=\"下载\"\n"
      "expect title=\"离线数据下载\"\n"
      "row section=0 row=1\n"
      "expect title=\"离线地图\"\n"
      "wait-for text=\"100%\"\n"
      "shot packages.png\n");
  ASSERT_EQ(fetched.exitCode, 0) << fetched.out << fetched.err;
  EXPECT_TRUE(fs::exists(app.dataFolder() / "OfflineMaps" / "315.pkg"));

  // Must come after the download has reached 100% and before the next run, which would otherwise
  // be able to ask the server for the map.
  app.sim().stop();
  const HeadlessAppRun::Result offline = app.run(lineMapScript("offline.png"));
  ASSERT_EQ(offline.exitCode, 0) << offline.out << offline.err;

  // With the server still stopped, the missing folder is the only intended difference from the run
  // before.
  fs::remove_all(app.dataFolder() / "OfflineMaps");
  const HeadlessAppRun::Result bare = app.run(lineMapScript("bare.png"));
  ASSERT_EQ(bare.exitCode, 0) << bare.out << bare.err;

  const int withPackage = drawnPixels(app.shots() / "offline.png");
  const int withoutPackage = drawnPixels(app.shots() / "bare.png");
  // The margin keeps the line and its stations, drawn in both runs, from deciding the result: with
  // 5000 pixels in the bare map, the other needs at least 25001.
  EXPECT_GT(withPackage, withoutPackage + 20000) << withPackage << " against " << withoutPackage;
}

}  // namespace
