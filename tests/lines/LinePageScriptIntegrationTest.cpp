#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessAppRun.h"
#include "Value.h"

namespace {

namespace fs = std::filesystem;

// Every text the dump shows inside the line page's station headers, in order.
void collectHeaderTexts(const Json& node, bool inHeader, std::vector<std::string>& texts) {
  const bool header = inHeader || node.value("class", "") == "QQSectionHeaderView";
  if (header && node.contains("text") && node["text"].is_string()) texts.push_back(node["text"].get<std::string>());
  if (node.contains("children"))
    for (const auto& child : node["children"]) collectHeaderTexts(child, header, texts);
}

std::vector<std::string> headerTexts(const fs::path& dump) {
  std::ifstream in(dump);
  const Json tree = Json::parse(in, nullptr, false);
  std::vector<std::string> texts;
  if (!tree.is_discarded()) collectHeaderTexts(tree, false, texts);
  return texts;
}

// The built application, headless against a quick bus-sim (at seven times
// the real pace the vehicles move on between two refreshes; at a pace that
// makes an interval a whole headway the counts would repeat): from the station
// page's open line to the line page, one of its stations opened with its
// panel, and the live counts of its headers moving on.
class LinePageScriptIntegrationTest : public ::testing::Test {
 protected:
  LinePageScriptIntegrationTest() : app_({"--speed", "7"}) {}

  HeadlessAppRun app_;
};

TEST_F(LinePageScriptIntegrationTest, TheStationPagesLineOpensTheLinePageWithAStationPanelAndMovingCounts) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open EveryBusInZhanDianPage StationID=\"10004\" title=\"文昌商城\"\n"
      "wait 1\n"
      "header section=0\n"
      "tap text=\"查看路线\"\n"
      "wait 1\n"
      "expect title=\"13路\"\n"
      "expect text=\"电子站牌\"\n"
      "expect text=\"到站提醒\"\n"
      "shot line-page.png\n"
      "dump first.json\n"
      "wait 25\n"
      "dump later.json\n"
      "header section=1\n"
      "wait 1\n"
      "expect text=\"收藏本站\"\n"
      "shot line-panel.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "line-page.png"));
  const auto first = headerTexts(app_.shots() / "first.json");
  const auto later = headerTexts(app_.shots() / "later.json");
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, later) << "the counts in the headers move with the vehicles";

  const auto requests = app_.sim().requestLogLines();
  const auto ticks = std::count_if(requests.begin(), requests.end(), [](const std::string& target) {
    return target.find("Query_ByRouteID/?RouteID=1001&Segmentid=") != std::string::npos;
  });
  EXPECT_GE(ticks, 3) << "the blocking load and at least two refreshes";
}

}  // namespace
