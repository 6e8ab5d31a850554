#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessAppRun.h"

namespace {

namespace fs = std::filesystem;

std::size_t countContaining(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// The built application, headless against bus-sim: the home page's line,
// station and vehicle entries open the bus query home in their mode, whose
// completion lists lead on to the line page and the station page and whose
// histories keep what was opened.
class BusPageScriptIntegrationTest : public ::testing::Test {
 protected:
  HeadlessAppRun app_;
};

TEST_F(BusPageScriptIntegrationTest, TheHomeEntriesLeadThroughTheQueryHomeToTheLineStationAndResultPages) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      // Line query: the lines come from the all-lines reply kept at start-up.
      "tap tag=100\n"
      "expect title=\"线路查询\"\n"
      "type tag=5 \"5\"\n"
      "expect text=\"56路\"\n"
      "shot line-completion.png\n"
      "tap text=\"56路\"\n"
      "wait 1\n"
      "expect title=\"56路\"\n"
      "expect text=\"开往→珠江大厦\"\n"
      "back\n"
      "expect-not text=\"56路\"\n"
      "tap tag=3\n"
      "expect text=\"56路  \"\n"
      "home\n"
      // Station query: every keystroke asks the service.
      "tap tag=101\n"
      "expect title=\"站点查询\"\n"
      "type tag=5 \"文昌\"\n"
      "expect text=\"文昌商城\"\n"
      "tap text=\"文昌商城\"\n"
      "wait 1\n"
      "expect title=\"文昌商城\"\n"
      "back\n"
      "tap tag=3\n"
      "expect text=\"文昌商城\"\n"
      "shot station-history.png\n"
      "tap tag=2\n"
      // A typed "&" is data of the one parameter; a text that matches
      // nothing leaves no rows of the earlier one.
      "type tag=5 \"文&\"\n"
      "expect-not text=\"文昌商城\"\n"
      "home\n"
      // The station search lists the stations of the name; one opens its page.
      "tap tag=101\n"
      "type tag=5 \"文昌\"\n"
      "tap tag=9\n"
      "wait 1\n"
      "expect title=\"相关站点\"\n"
      "tap text=\"文昌商城\"\n"
      "wait 1\n"
      "expect title=\"文昌商城\"\n"
      "home\n"
      // Vehicle query: the plate prefix is there already.
      "tap tag=102\n"
      "expect title=\"车辆查询\"\n"
      "expect text=\"苏A\"\n"
      "type tag=5 \"1\"\n"
      "shot vehicle-completion.png\n"
      "tap tag=9\n"
      "home\n"
      "tap tag=102\n"
      "tap tag=3\n"
      "expect text=\"苏A1\"\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "line-completion.png"));

  const auto requests = app_.sim().requestLogLines();
  EXPECT_EQ(countContaining(requests, "Query_StaByStationNameOri/?StationName=%E6%96%87%E6%98%8C"), 3u)
      << "two keystroke completions of \"文昌\" and one search";
  EXPECT_EQ(countContaining(requests, "Query_StaByStationNameOri/?StationName=%E6%96%87%26"), 1u);
  EXPECT_EQ(countContaining(requests, "Query_BusByBusName/?BusName=%E8%8B%8FA1"), 1u);
}

}  // namespace
