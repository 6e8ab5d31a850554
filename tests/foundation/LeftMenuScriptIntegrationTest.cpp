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

TEST_F(LeftMenuScriptIntegrationTest, ADragFromTheHomePagesLeftEdgeOpensTheMenuAndARowOpensItsPage) {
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
      "shot station-query.png\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app_.shots() / "menu.png"));
  EXPECT_TRUE(fs::exists(app_.shots() / "station-query.png"));
}

}  // namespace
