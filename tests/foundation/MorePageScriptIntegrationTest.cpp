/*
 * Runs the built application once with a script of commands and judges it from outside, by its
 * exit code, its output, the shots it saved and the store it left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "HeadlessAppRun.h"
#include "KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// The built application, headless against bus-sim.
class MorePageScriptIntegrationTest : public ::testing::Test {
 protected:
  HeadlessAppRun app_;
};

TEST_F(MorePageScriptIntegrationTest, TheTabBarOpensByNameAndTheMorePagesQuitEndsTheRunnerWithStatusZero) {
  // The quit row is chosen twice: cancelling has to leave the page up, confirming ends the run.
  // The last command expects a text that is on no page, so it would fail if the script went on
  // after the quit.
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "open CustomTabBar\n"
      "wait 1\n"
      "expect text=\"导乘\"\n"
      "shot tabs.png\n"
      "tap text=\"导乘\"\n"
      "shot more-tab.png\n"
      "open MorePage\n"
      "wait 1\n"
      "row section=2 row=2\n"
      "expect alert=\"您确定退出此应用？\"\n"
      "alert \"取消\"\n"
      "expect text=\"退出系统\"\n"
      "row section=2 row=2\n"
      "alert \"确定\"\n"
      "expect text=\"not on any page\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE((run.out + run.err).find("the application ends at the rider's request, status 0"), std::string::npos)
      << run.out << run.err;
  // The summary would be printed by a script that ran to its end.
  EXPECT_EQ(run.out.find("commands passed"), std::string::npos) << "the runner ended with the application";
  EXPECT_TRUE(fs::exists(app_.shots() / "tabs.png"));
  EXPECT_TRUE(fs::exists(app_.shots() / "more-tab.png"));
  const store::KeyValueStore kept((app_.dataFolder() / store::KeyValueStore::kFileName).string());
  EXPECT_TRUE(kept.contains("allBusInfo")) << "what the application stored is kept";
}

}  // namespace
