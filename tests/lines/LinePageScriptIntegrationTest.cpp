#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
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

// The frames of the line page's station headers by their station numbers,
// and the centres of the spinners shown in the dump.
struct WaitingView {
  std::map<std::string, std::vector<double>> headers;
  std::vector<std::pair<double, double>> spinners;
};

void collectWaitingView(const Json& node, WaitingView& view) {
  if (node.value("hidden", false)) return;
  const auto& frame = node["frame"];
  if (node.value("class", "") == "QQSectionHeaderView") {
    for (const auto& child : node["children"]) {
      if (child.value("tag", 0) == 1 && child.contains("text"))
        view.headers[child["text"].get<std::string>()] = frame.get<std::vector<double>>();
    }
  }
  if (node.value("class", "") == "ActivityIndicator")
    view.spinners.emplace_back(frame[0].get<double>() + frame[2].get<double>() / 2,
                               frame[1].get<double>() + frame[3].get<double>() / 2);
  if (node.contains("children"))
    for (const auto& child : node["children"]) collectWaitingView(child, view);
}

// Whether the dump shows one spinner, on the header of this station number.
bool spinnerOnlyOnHeader(const fs::path& dump, const std::string& number) {
  std::ifstream in(dump);
  const Json tree = Json::parse(in, nullptr, false);
  WaitingView view;
  if (!tree.is_discarded()) collectWaitingView(tree, view);
  if (view.spinners.size() != 1 || !view.headers.count(number)) return false;
  const auto& header = view.headers.at(number);
  const auto [x, y] = view.spinners.front();
  return x >= header[0] && x < header[0] + header[2] && y >= header[1] && y < header[1] + header[3];
}

// On a slow network a station opened on the line page stays closed, its
// header carrying the spinner wherever the list scrolls it, until its own
// reply opens it: the runner's `nowait` looks while the reply is on its way.
TEST(LinePageSlowNetworkIntegrationTest, AStationOpensWithItsReplyItsHeaderSpinningUntilThen) {
  HeadlessAppRun app({"--latency-ms", "2500"});
  const HeadlessAppRun::Result run = app.run(
      "open EachBusListPage RouteID=\"1001\" title=\"13路\"\n"
      "wait-for-not tag=1987\n"
      "header section=7 nowait\n"
      "expect-not text=\"电子站牌\"\n"
      "dump tapped.json\n"
      "drag point=160,400 by=0,-50 nowait\n"
      "expect-not text=\"电子站牌\"\n"
      "dump scrolled.json\n"
      "shot waiting.png\n"
      "wait-for text=\"电子站牌\" within=10\n"
      "dump opened.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(spinnerOnlyOnHeader(app.shots() / "tapped.json", "8"));
  EXPECT_TRUE(spinnerOnlyOnHeader(app.shots() / "scrolled.json", "8"));
  EXPECT_FALSE(spinnerOnlyOnHeader(app.shots() / "opened.json", "8"));
}

}  // namespace
