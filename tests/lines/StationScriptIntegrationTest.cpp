#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BeijingTime.h"
#include "HeadlessAppRun.h"
#include "KeyValueStore.h"
#include "ProgressHud.h"
#include "TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kVehicleReply =
    R"({"BusID":300003,"BusName":"苏A83354","ExpInfo":"(苏A83354)距离文昌商城还有2站"})";

// The built application, headless, walking the station page and the
// reminder against bus-sim. The simulator's poll reply is fixed so that the
// script knows the notification's text; every other reply is the simulated
// city's.
class StationScriptIntegrationTest : public ::testing::Test {
 protected:
  StationScriptIntegrationTest() { app_.fixReply("Require_BusPosition", kVehicleReply); }

  HeadlessAppRun app_;
};

TEST_F(StationScriptIntegrationTest, TheRunnerOpensAStationRefreshesALineAndIsRemindedFiveStationsAhead) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open EveryBusInZhanDianPage StationID=\"10004\" title=\"文昌商城\"\n"
      "wait-for text=\"13路\"\n"
      "expect title=\"文昌商城\"\n"
      "header section=0\n"
      "expect text=\"到站提醒\"\n"
      "wait 11\n"
      "expect text=\"到站提醒\"\n"
      "# the rider waits for a refresh's overlay to go\n"
      "wait-for-not tag=" +
      std::to_string(ProgressHud::kTag) +
      "\n"
      "tap text=\"到站提醒\"\n"
      "tap tag=128\n"
      "alert \"声音＋震动\"\n"
      "tap tag=127\n"
      "alert \"提前五站提醒\"\n"
      "tap text=\"打开\"\n"
      "expect toast=\"到站提醒设置成功\"\n"
      "wait-for notification=\"13路(苏A83354)距离文昌商城还有2站，请提前做好准备！\"\n"
      "expect sound=\"shengyin\"\n"
      "shot reminded.png\n"
      "# the four plays of the tone end before the run does\n"
      "wait 4\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "reminded.png"));

  // Ten seconds of refreshing: the station's lines were asked for again.
  const auto requests = app_.sim().requestLogLines();
  const auto lineRequests = std::count_if(requests.begin(), requests.end(), [](const std::string& target) {
    return target.find("Query_ByStationID/?StationID=10004") != std::string::npos;
  });
  EXPECT_GE(lineRequests, 3) << "the first list, the opened row, and at least one refresh, which fills the row too";
  const auto polls = std::count_if(requests.begin(), requests.end(), [](const std::string& target) {
    return target.find("Require_BusPosition/?RouteID=1001&StationID=10004&PreStaNum=5&Busselfid=") != std::string::npos;
  });
  EXPECT_EQ(polls, 1);

  store::KeyValueStore store((app_.dataFolder() / store::KeyValueStore::kFileName).string());
  EXPECT_FALSE(store.get("Alert"));
}

// Two lines without a vehicle on the way, whose hours are set on the
// simulator's clock twelve hours away from the device's: one runs now on the
// simulator's clock (and not on the device's), the other ended ten minutes
// ago on it (and runs on the device's). The rows follow the service's clock.
TEST(StationServiceHoursIntegrationTest, ARowSaysServiceHasEndedOnlyPastTheLastDepartureOnTheServicesClock) {
  constexpr int kMinutesPerDay = 24 * 60;
  const int deviceMinute = BeijingTime::secondOfDay(std::chrono::system_clock::now()) / 60;
  // Half a day from the device's clock, and never in the hour after midnight: there the
  // second line's last departure, 10 minutes earlier, would fall on the evening before,
  // and a line whose last departure is yet to come tonight has not ended.
  int serviceMinute = (deviceMinute + kMinutesPerDay / 2) % kMinutesPerDay;
  if (serviceMinute < 60) serviceMinute += 60;
  const auto clockText = [](int minute) {
    minute = (minute % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
    return std::string(text);
  };
  const auto line = [](const std::string& routeId, const std::string& shiftInfo) {
    return Json{{"RouteID", routeId},
                {"RouteName", routeId + "路"},
                {"StationID", "10004"},
                {"StationName", "文昌商城"},
                {"EndStaInfo", "开往 " + routeId},
                {"FirtLastShiftInfo", shiftInfo},
                {"FirtLastShiftInfo2", nullptr},
                {"RealtimeInfoList", Json::array()}};
  };
  HeadlessAppRun app({"--start-time", clockText(serviceMinute)});
  app.fixReply(
      "Query_ByStationID",
      Json::array({line("1001", "首班" + clockText(serviceMinute - 60) + " 末班" + clockText(serviceMinute + 60)),
                   line("1002", "首班" + clockText(serviceMinute + 11 * 60) + " 末班" + clockText(serviceMinute - 10))})
          .dump());
  const HeadlessAppRun::Result run = app.run(
      "wait 3\n"
      "open EveryBusInZhanDianPage StationID=\"10004\" title=\"文昌商城\"\n"
      "wait 1\n"
      "header section=0\n"
      "expect text=\"暂无来车\"\n"
      "expect-not text=\"当日运营已结束\"\n"
      "shot coming.png\n"
      "header section=1\n"
      "expect text=\"当日运营已结束\"\n"
      "expect-not text=\"暂无来车\"\n"
      "shot ended.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
}

}  // namespace
