#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BeijingTime.h"
#include "HeadlessAppRun.h"
#include "HttpDate.h"
#include "NoVehicleNotice.h"
#include "ProgressHud.h"
#include "ReplyReader.h"

namespace {

namespace fs = std::filesystem;

// The main road of the station page against a simulator that drops or cuts
// short a third of its replies: the station opened, a line opened and
// refreshed for 40 s, a reminder set. It runs for about a minute of mostly
// waiting. The simulator's faults follow its fixed seed, so a run fails the
// same requests each time.
class StationBadNetworkIntegrationTest : public ::testing::TestWithParam<const char*> {};

constexpr int kDumps = 5;

std::string mainRoad() {
  std::string script =
      "wait 3\n"
      "open EveryBusInZhanDianPage StationID=\"10004\" title=\"文昌商城\"\n"
      "# a failed first load is tried again every 10 s\n"
      "wait-for text=\"13路\"\n"
      "header section=0\n"
      "expect text=\"到站提醒\"\n";
  for (int index = 0; index < kDumps; ++index) script += "wait 8\ndump road" + std::to_string(index) + ".json\n";
  // Each refresh lays its overlay over the page for as long as its request
  // runs; the rider waits for it to go before tapping, and an overlay left
  // behind fails the wait.
  script += "wait-for-not tag=" + std::to_string(ProgressHud::kTag) +
            "\n"
            "tap text=\"到站提醒\"\n"
            "tap text=\"打开\"\n"
            "expect toast=\"到站提醒设置成功\"\n"
            "wait 6\n"
            "wait-for-not tag=" +
            std::to_string(ProgressHud::kTag) +
            "\n"
            "dump end.json\n";
  return script;
}

// The service's time of day now, as the simulator's replies carry it (asked
// again while its faults drop or cut the reply).
int serviceSecondOfDay(const BusSimProcess& sim) {
  httplib::Client client("127.0.0.1", sim.port());
  for (int attempt = 0; attempt < 20; ++attempt) {
    const auto reply = client.Get("/BusService/Query_GetButtonName");
    if (!reply) continue;
    if (const auto date = net::HttpDate::parse(reply->get_header_value("Date"))) return BeijingTime::secondOfDay(*date);
  }
  ADD_FAILURE() << "the simulator told no time";
  return 0;
}

void collect(const Json& node, std::vector<std::string>& texts, std::vector<int>& tags) {
  if (node.contains("text") && !node["hidden"].get<bool>()) texts.push_back(node["text"].get<std::string>());
  if (!node["hidden"].get<bool>()) tags.push_back(node["tag"].get<int>());
  for (const char* key : {"children", "overlays"}) {
    if (node.contains(key))
      for (const Json& child : node[key]) collect(child, texts, tags);
  }
}

Json readDump(const fs::path& file) {
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return net::ReplyReader::json(text).value_or(Json());
}

TEST_P(StationBadNetworkIntegrationTest, NeverShowsAFalseRowSetsTheReminderAndLeavesNoOverlay) {
  HeadlessAppRun app({GetParam(), "0.3"});
  const HeadlessAppRun::Result run = app.run(mainRoad());
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (int index = 0; index <= kDumps; ++index) {
    const std::string name = index < kDumps ? "road" + std::to_string(index) + ".json" : "end.json";
    SCOPED_TRACE(name);
    std::vector<std::string> texts;
    std::vector<int> tags;
    collect(readDump(app.shots() / name), texts, tags);
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) EXPECT_NE(text, "暂无该站点公交信息");
    // A failed request never says the service has ended: only a row whose
    // last departure has passed on the service's clock does.
    if (std::find(texts.begin(), texts.end(), "当日运营已结束") != texts.end()) {
      const auto departures = std::find_if(
          texts.begin(), texts.end(), [](const std::string& text) { return text.find("末班") != std::string::npos; });
      ASSERT_NE(departures, texts.end());
      EXPECT_TRUE(NoVehicleNotice::isPastLastDeparture(*departures, serviceSecondOfDay(app.sim()))) << *departures;
    }
    const bool rowShown = std::find(texts.begin(), texts.end(), "到站提醒") != texts.end();
    const bool overlayShown = std::find(tags.begin(), tags.end(), ProgressHud::kTag) != tags.end();
    EXPECT_TRUE(index == kDumps || rowShown);
    EXPECT_TRUE(index < kDumps || !overlayShown);
  }
}

INSTANTIATE_TEST_SUITE_P(FailedAndTruncatedReplies, StationBadNetworkIntegrationTest,
                         ::testing::Values("--fail-rate", "--truncate-rate"));

}  // namespace
