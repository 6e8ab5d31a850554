#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessAppRun.h"
#include "PngPixels.h"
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

// How many views of the class the dump holds.
int countOf(const Json& node, const std::string& className) {
  int count = node.value("class", "") == className ? 1 : 0;
  if (node.contains("children"))
    for (const auto& child : node["children"]) count += countOf(child, className);
  return count;
}

// Pixels of the rectangle that are not exactly the pages' light background
// (a white spinner on it differs from it by less than countDifferent sees).
int notPageBackground(const PngPixels& png, int x, int y, int width, int height) {
  int count = 0;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      const auto pixel = png.at(column, row);
      count += pixel.red != 245 || pixel.green != 245 || pixel.blue != 245;
    }
  }
  return count;
}

// The line page's overlay in a 2x shot: its box, spinner and label drawn
// whole and readable, and nothing under the box showing through it.
void expectReadableOverlay(const PngPixels& png) {
  const auto box = png.at(228, 540);
  EXPECT_NEAR(box.red, 49, 4) << "the box as it is drawn over the light page, never darker";
  EXPECT_EQ(png.countDifferent(226, 530, 12, 200, 49, 49, 49), 0) << "nothing under the box shows through it";
  EXPECT_GT(png.countDifferent(250, 680, 140, 40, 49, 49, 49), 200) << "its label";
  EXPECT_GT(png.countDifferent(280, 540, 80, 80, 49, 49, 49), 200) << "its spinner";
}

// What a 2x shot of the line page shows while it loads: one readable
// overlay over a page with no station on it, and nothing turning at the
// window's corner.
void expectReadableOverlayOverEmptyPage(const fs::path& shot) {
  SCOPED_TRACE(shot.string());
  const PngPixels png(shot.string());
  ASSERT_TRUE(png.loaded());
  expectReadableOverlay(png);
  EXPECT_EQ(notPageBackground(png, 0, 128, 76, 76), 0) << "nothing at the page's corner";
  EXPECT_EQ(notPageBackground(png, 0, 306, 200, 180), 0) << "no station in the list";
}

// On a slow service the line page opened from a station shows its line
// request's overlay, readable in every frame, until the whole list comes:
// the runner goes on looking while the blocking load of the counts holds
// the application, and sees what the window draws then. A direction tab's
// overlay stands over the list the rider leaves, as readable.
TEST(LinePageSlowNetworkIntegrationTest, TheLineFromAStationLoadsUnderOneReadableOverlayUntilTheWholeListComes) {
  HeadlessAppRun app({"--latency-ms", "2500"});
  const HeadlessAppRun::Result run = app.run(
      "open EveryBusInZhanDianPage StationID=\"10004\" title=\"文昌商城\"\n"
      "wait-for-not tag=1987 within=15\n"
      "header section=0\n"
      "wait-for text=\"查看路线\" within=15\n"
      "tap text=\"查看路线\" nowait\n"
      "wait 1\n"
      "shot asking.png\n"
      "wait 2.75\n"
      "shot held.png\n"
      "dump held.json\n"
      "wait-for-not tag=1987 within=15\n"
      "expect text=\"开往→东风路望江街口\"\n"
      "dump ready.json\n"
      "tap tag=3 nowait\n"
      "wait 1\n"
      "shot switching.png\n"
      "wait-for-not tag=1987 within=15\n"
      "expect text=\"首班05:40 末班22:52\"\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  expectReadableOverlayOverEmptyPage(app.shots() / "asking.png");
  expectReadableOverlayOverEmptyPage(app.shots() / "held.png");

  std::ifstream held(app.shots() / "held.json");
  const Json tree = Json::parse(held, nullptr, false);
  EXPECT_EQ(countOf(tree, "ProgressOverlay"), 1);
  EXPECT_EQ(countOf(tree, "QQSectionHeaderView"), 0) << "never a part of the list";
  EXPECT_FALSE(headerTexts(app.shots() / "ready.json").empty());

  const PngPixels switching((app.shots() / "switching.png").string());
  ASSERT_TRUE(switching.loaded());
  expectReadableOverlay(switching);
  EXPECT_GT(switching.countDifferent(0, 306, 200, 180, 245, 245, 245), 500) << "the list left stays under it";
}

}  // namespace
