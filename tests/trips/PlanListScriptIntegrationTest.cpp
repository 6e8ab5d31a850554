#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessAppRun.h"
#include "Value.h"

namespace {

namespace fs = std::filesystem;

int countViewsOfClass(const Json& node, const std::string& className) {
  int count = node.value("class", std::string()) == className ? 1 : 0;
  if (node.contains("children"))
    for (const auto& child : node["children"]) count += countViewsOfClass(child, className);
  return count;
}

int planRows(const fs::path& dump) {
  std::ifstream in(dump);
  const Json tree = Json::parse(in, nullptr, false);
  return tree.is_discarded() ? -1 : countViewsOfClass(tree, "BusroutesPageCell");
}

// The built application, headless against bus-sim's transit router.
class PlanListScriptIntegrationTest : public ::testing::Test {
 protected:
  std::size_t requestsFor(const std::string& part) {
    const auto lines = app_.sim().requestLogLines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&part](const std::string& target) { return target.find(part) != std::string::npos; }));
  }
  HeadlessAppRun app_;
};

TEST_F(PlanListScriptIntegrationTest, EveryPolicyListsTheRoutersPlansAndARowOpensTheDetail) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open BusroutesPage BeginPoint=\"118.780000,32.040000\" BeginPointName=\"我的位置\" "
      "OverPoint=\"118.800000, 32.060000\" OverPointName=\"新街口\"\n"
      "wait 2\n"
      "expect title=\"我的位置 -> 新街口\"\n"
      "expect text=\"请注意线路运营时刻\"\n"
      "dump quick.json\n"
      "shot quick.png\n"
      "tap text=\"少换乘\"\n"
      "wait 2\n"
      "dump transfer.json\n"
      "tap text=\"少步行\"\n"
      "wait 2\n"
      "dump walk.json\n"
      "row section=0 row=0\n"
      "wait 2\n"
      "shot detail.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const char* dump : {"quick.json", "transfer.json", "walk.json"})
    EXPECT_GT(planRows(app_.shots() / dump), 0) << dump;
  for (const char* policy : {"policy=3", "policy=4", "policy=5"}) EXPECT_EQ(requestsFor(policy), 1u) << policy;
}

TEST_F(PlanListScriptIntegrationTest, EndsAtOnePlaceAreTooCloseToRide) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open BusroutesPage BeginPoint=\"118.78,32.04\" BeginPointName=\"我的位置\" "
      "OverPoint=\"118.78,32.04\" OverPointName=\"这里\"\n"
      "expect toast=\"距离太近！\"\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(requestsFor("policy=3"), 1u);
}

}  // namespace
