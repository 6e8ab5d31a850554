#include <gtest/gtest.h>

#include <filesystem>

#include "HeadlessAppRun.h"

namespace {

namespace fs = std::filesystem;

// The built application, headless against bus-sim.
class LeftMenuScriptIntegrationTest : public ::testing::Test {
 protected:
  HeadlessAppRun app_;
};

TEST_F(LeftMenuScriptIntegrationTest, ADragFromTheHomePagesLeftEdgeOpensTheMenuAndARowOpensItsPageOnTheHomePage) {
  const HeadlessAppRun::Result run = app_.run(
      "wait 3\n"
      "drag point=5,300 by=200,0\n"
      "wait 1\n"
      "expect text=\"站点查询\"\n"
      "expect text=\"V 1.0.0\"\n"
      "shot menu.png\n"
      "row section=0 row=1 tag=1400\n"
      "wait 1\n"
      "expect title=\"站点查询\"\n"
      "expect-not text=\"失物招领\"\n"
      "shot station-query.png\n"
      // The feature page's back arrow leads to the home page under it.
      "tap point=20,42\n"
      "wait 1\n"
      "expect title=\"掌上公交\"\n"
      // So does the home button of a page pushed above a feature page.
      "drag point=5,300 by=200,0\n"
      "wait 1\n"
      "row section=0 row=6 tag=1400\n"
      "wait 2\n"
      "expect title=\"失物招领\"\n"
      "row section=0 row=0\n"
      "wait 1\n"
      "expect title=\"失物详情\"\n"
      "tap point=300,42\n"
      "wait 1\n"
      "expect title=\"掌上公交\"\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "menu.png"));
  EXPECT_TRUE(fs::exists(app_.shots() / "station-query.png"));
}

}  // namespace
