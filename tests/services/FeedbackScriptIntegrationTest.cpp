/*
 * Plays scripts against the built application and a simulator with a fast clock, then checks the
 * exit code and the logged requests. The first test sends a message and follows it through the
 * list, before and after the operator's answer, to the detail page. The second needs two runs: one
 * dumps an open popup menu so that the item's position can be computed, the next repeats the same
 * steps and taps there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessAppRun.h"
#include "Value.h"

namespace {

namespace fs = std::filesystem;

// The frames (x, y, width, height in window points) of every view of the class in a dump.
void collectFrames(const Json& node, const std::string& className, std::vector<Json>& frames) {
  // A node without a class counts as an empty name and is passed over. The children of a match are
  // searched as well, so nested views of the class are found, outer ones first.
  if (node.value("class", "") == className && node.contains("frame")) frames.push_back(node["frame"]);
  if (node.contains("children"))
    for (const auto& child : node["children"]) collectFrames(child, className, frames);
}

std::vector<Json> framesIn(const fs::path& dump, const std::string& className) {
  std::ifstream in(dump);
  // An unreadable dump gives no frames instead of an exception, which the caller's check on the
  // count then reports.
  const Json tree = Json::parse(in, nullptr, false);
  std::vector<Json> frames;
  if (!tree.is_discarded()) collectFrames(tree, className, frames);
  return frames;
}

// Written as "x,y", the form that the script's "tap point=" takes. A frame of 10, 20, 40, 60 gives
// "30,50".
std::string centreOf(const Json& frame) {
  std::ostringstream point;
  point << frame[0].get<double>() + frame[2].get<double>() / 2 << ',' << frame[1].get<double>() + frame[3].get<double>() / 2;
  return point.str();
}

std::size_t countRequests(HeadlessAppRun& app, const std::string& part) {
  const auto lines = app.sim().requestLogLines();
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& target) {
    return target.find(part) != std::string::npos;
  }));
}

// Has to equal the simulator's reply exactly, as the scripts look for it both in the list and
// after the caption of the detail page.
constexpr const char* kAnswer = "感谢您的反馈，我们已将您的意见转交相关部门处理。";

// The built application, headless against a bus-sim whose clock runs two
// minutes a second, so that the operator's answer (ten simulated minutes
// after a message arrives) comes within five seconds.
class FeedbackScriptIntegrationTest : public ::testing::Test {
 protected:
  FeedbackScriptIntegrationTest() : app_({"--speed", "120"}) {}

  HeadlessAppRun app_;
};

TEST_F(FeedbackScriptIntegrationTest, AMessageSentFromTheHomeEntryIsListedWithTheOperatorsAnswer) {
  // The first look at the list comes about two seconds after sending, some four simulated minutes,
  // so the answer must still be absent. The six seconds that follow add twelve simulated minutes
  // and take it past the ten it needs.
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "tap tag=108\n"
      "wait 1\n"
      "expect title=\"意见反馈\"\n"
      "expect text=\"请输入留言内容\"\n"
      "type tag=71 \"站台的座椅坏了\"\n"
      "tap tag=1986\n"
      "expect toast=\"提交成功\"\n"
      "wait 1\n"
      "pull-down\n"
      "wait 1\n"
      "expect text=\"站台的座椅坏了\"\n"
      "expect-not text=\"" + std::string(kAnswer) + "\"\n"
      "wait 6\n"
      "pull-down\n"
      "wait 1\n"
      "expect text=\"" + std::string(kAnswer) + "\"\n"
      "shot feedback-list.png\n"
      "row section=0 row=0\n"
      "wait 1\n"
      "expect title=\"意见书反馈\"\n"
      "expect text=\"留言回复：" + std::string(kAnswer) + "\"\n"
      "shot feedback-detail.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "feedback-list.png"));
  EXPECT_EQ(countRequests(app_, "/FeedBackInfo/?"), 1u);
  // One query for each of the two pull-downs; opening the detail page adds none.
  EXPECT_EQ(countRequests(app_, "Query_FeedBackInfoNP/?Index=1&UniqueCode="), 2u);
}

TEST_F(FeedbackScriptIntegrationTest, APopupMenusFeedbackEntryOpensThePageWithItsSubject) {
  // Shared by both runs, so that the menu opens in the same place and the centre measured in the
  // first holds for the second.
  const std::string openTimetable =
      "wait 3\n"
      "open RouteSchedulePage title=\"13路\" RouteID=\"1001\"\n"
      "wait 1\n"
      "tap point=50,518\n"
      "wait 1\n";
  const HeadlessAppRun::Result opened = app_.run(openTimetable + "dump menu.json\n");
  ASSERT_EQ(opened.exitCode, 0) << opened.out << opened.err;
  // The menu's items, without its start button under the tapped point.
  auto items = framesIn(app_.shots() / "menu.json", "RadialMenuItem");
  // Drops the frames that contain the tapped point 50,518. Left and top edges count as inside,
  // right and bottom edges do not.
  std::erase_if(items, [](const Json& frame) {
    const double x = frame[0].get<double>(), y = frame[1].get<double>();
    return x <= 50 && 50 < x + frame[2].get<double>() && y <= 518 && 518 < y + frame[3].get<double>();
  });
  // Guards items[1] below, and with it the order of the dump: share first, feedback second.
  ASSERT_EQ(items.size(), 2u) << "share and feedback";

  const HeadlessAppRun::Result run = app_.run(openTimetable + "tap point=" + centreOf(items[1]) +
                                              "\n"
                                              "wait 1\n"
                                              "expect title=\"意见反馈\"\n"
                                              "expect text=\"#对13路线路时刻表的意见#:\"\n"
                                              "type tag=71 \"发车太晚\"\n"
                                              "tap tag=1986\n"
                                              "expect toast=\"提交成功\"\n"
                                              "shot feedback-subject.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const auto lines = app_.sim().requestLogLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& target) {
    // The log holds the target percent-encoded: %23 is "#" and %E5%AF%B9 is "对", so the content
    // begins with "#对13". Contact and caption are sent empty.
    return target.find("/FeedBackInfo/?ContactInfo=&Caption=&Content=%23%E5%AF%B913") != std::string::npos;
  })) << "the subject is sent with the message";
}

}  // namespace
