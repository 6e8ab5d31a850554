#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessAppRun.h"
#include "KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kBaseSize = 3 * 1024 * 1024;
constexpr std::uintmax_t kSecondSize = 2 * 1024 * 1024;

long countOf(const std::vector<std::string>& lines, const std::string& part) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// The built application, headless against bus-sim: a refresh interval chosen
// on the settings page is the period at which the station page asks again.
TEST(SettingsScriptIntegrationTest, TheStationPageRefreshesAtTheIntervalChosenInTheSettings) {
  HeadlessAppRun app;
  const HeadlessAppRun::Result run = app.run(
      "wait 3\n"
      "open settings\n"
      "expect title=\"系统设置\"\n"
      "expect text=\"10秒\"\n"
      "tap tag=127\n"
      "alert \"5秒\"\n"
      "expect text=\"5秒\"\n"
      "back\n"
      "open EveryBusInZhanDianPage StationID=\"10004\" title=\"文昌商城\"\n"
      "wait 1\n"
      "header section=0\n"
      "wait 12\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  // The list, then its open row, then one refresh at 5 s and one at 10 s: at
  // the default of 10 s there would be one refresh.
  EXPECT_GE(countOf(app.sim().requestLogLines(), "Query_ByStationID/?StationID=10004"), 4);
  store::KeyValueStore store((app.dataFolder() / store::KeyValueStore::kFileName).string());
  EXPECT_EQ(store.get("RefreshInterval")->dump(), "5");
}

// The offline map files: fetched with progress, paused, and continued in a
// later run from where the file stopped, with a Range request.
TEST(SettingsScriptIntegrationTest, TheOfflineFilesArePausedAndContinuedFromWhereTheyStopped) {
  HeadlessAppRun app;
  const fs::path folder = app.dataFolder() / "Library" / "MapData" / "cn";
  fs::create_directories(folder);
  std::ofstream(folder / "base.pvf");  // a first file begun
  const HeadlessAppRun::Result paused = app.run(
      "wait 2\n"
      "open settings\n"
      "expect text=\"继续下载\"\n"
      "tap text=\"继续下载\"\n"
      "wait 1.5\n"
      "expect text=\"正在下载(1/2)...\"\n"
      "tap text=\"暂停\"\n"
      "expect text=\"继续下载\"\n"
      "shot paused.png\n");
  ASSERT_EQ(paused.exitCode, 0) << paused.out << paused.err;
  const std::uintmax_t stoppedAt = fs::file_size(folder / "base.pvf");
  EXPECT_GT(stoppedAt, 0u);
  EXPECT_LT(stoppedAt, kBaseSize);

  const HeadlessAppRun::Result continued = app.run(
      "wait 2\n"
      "open settings\n"
      "expect text=\"继续下载\"\n"
      "expect text=\"正在下载(1/2)...\"\n"
      "tap text=\"继续下载\"\n"
      "wait 8\n"
      "expect text=\"清除离线地图\"\n"
      "shot complete.png\n");
  ASSERT_EQ(continued.exitCode, 0) << continued.out << continued.err;
  EXPECT_EQ(fs::file_size(folder / "base.pvf"), kBaseSize);
  EXPECT_EQ(fs::file_size(folder / "jiangsu.pvf"), kSecondSize);
  const auto requests = app.sim().requestLogLines();
  EXPECT_EQ(countOf(requests, "/base.pvf Range: bytes=" + std::to_string(stoppedAt) + "-"), 1);
  EXPECT_EQ(countOf(requests, "/jiangsu.pvf"), 1);
}

}  // namespace
