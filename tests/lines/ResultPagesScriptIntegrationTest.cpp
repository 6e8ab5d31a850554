/*
 * Runs the built application with a script against a simulated city and checks the outcome from
 * outside. The script opens three pages, states what each should show and takes screenshots.
 * Afterwards the test reads the exit code, looks for the pictures on disk and counts the requests
 * the simulator logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "HeadlessAppRun.h"

namespace {

namespace fs = std::filesystem;

// Counts the log lines that contain the part anywhere, so a method or host around it does not
// matter.
long countRequests(const std::vector<std::string>& requests, const std::string& part) {
  return std::count_if(requests.begin(), requests.end(),
                       [&part](const std::string& target) { return target.find(part) != std::string::npos; });
}

// The built application, headless, against bus-sim's city: the station name
// results, the single-vehicle page and the vehicle photo page as a script
// opens them.
TEST(ResultPagesScriptIntegrationTest, TheRunnerFindsAStationFollowsAVehicleAndSeesItsPhoto) {
  HeadlessAppRun app;
  const HeadlessAppRun::Result run = app.run(
      "wait 2\n"
      "open EachBusByZhanDianPage title=\"相关站点\" Keyword=\"文昌\"\n"
      "expect title=\"相关站点\"\n"
      "expect text=\"文昌商城\"\n"
      "expect text=\"描述：暂无描述\"\n"
      "shot results.png\n"
      "row section=0 row=0\n"
      "wait 1\n"
      "expect title=\"文昌商城\"\n"
      "open EachBusInfo title=\"车辆查询\" idString=\"苏A80412\"\n"
      "wait 1\n"
      "expect text=\"车辆:苏A80412\"\n"
      "expect text=\"线路:13路\"\n"
      "tap point=292,86\n"
      "wait 1\n"
      "shot vehicle.png\n"
      "open ImageViewController RouteID=\"1001\" Segmentid=\"1\" StaionId=\"10004\" Busid=\"300003\"\n"
      "wait 1\n"
      "expect title=\"车况\"\n"
      "shot photo.png\n");
  // Stops here on a failed run and prints the application's output, since the later checks would
  // only repeat that failure.
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const char* shot : {"results.png", "vehicle.png", "photo.png"}) EXPECT_TRUE(fs::exists(app.shots() / shot));

  const auto requests = app.sim().requestLogLines();
  // The queries appear percent-encoded as UTF-8: %E6%96%87%E6%98%8C is the keyword 文昌.
  EXPECT_EQ(countRequests(requests, "Query_StaByStationNameOri/?StationName=%E6%96%87%E6%98%8C"), 1);
  EXPECT_EQ(countRequests(requests, "Require_BusState/?Busname=%E8%8B%8FA80412"), 2) << "the first load and the tap";
  EXPECT_EQ(countRequests(requests, "img/bus/300003.png"), 1);
}

}  // namespace
