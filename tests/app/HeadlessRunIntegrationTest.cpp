/*
 * Runs the built application on small scripts and judges it from outside, by its exit code, its
 * printed output and the files it leaves. A script whose commands all pass ends with 0, a failed
 * expectation with 1, and a script that does not parse with 2. The screenshot and the view dump
 * are read back from the folder of shots.
 */
#include "HeadlessAppRun.h"
#include "PngPixels.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The build's application headless against a bus-sim of its own: the build's
// resources with the service roots moved to the simulator, a fresh data folder.
class HeadlessRunIntegrationTest : public ::testing::Test {
 protected:
  HeadlessAppRun app;
  // Read from app, so it has to stay declared after it: members are initialised in declaration
  // order.
  const std::string appTitle = app.config().value("AppTitle", "");
};

TEST_F(HeadlessRunIntegrationTest, ShowsTheHomePageWithItsConfiguredTitleAndWritesItsScreenshot) {
  ASSERT_FALSE(appTitle.empty());
  const HeadlessAppRun::Result run = app.run(
      "# past the splash page\n"
      "wait 3\n"
      "expect title=\"" + appTitle + "\"\n"
      "shot home.png\n"
      "dump home.json\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  // Wait, expect, shot and dump make four; the comment line is not counted.
  EXPECT_NE(run.out.find("all 4 commands passed"), std::string::npos) << run.out;

  const fs::path shot = app.shots() / "home.png";
  ASSERT_TRUE(fs::exists(shot));
  const PngPixels image(shot.string());
  ASSERT_TRUE(image.loaded());
  EXPECT_EQ(image.width(), 640);
  EXPECT_EQ(image.height(), 1136);

  const Json tree = Json::parse(readFile(app.shots() / "home.json"), nullptr, false);
  ASSERT_TRUE(tree.is_object());
  EXPECT_EQ(tree.value("class", ""), "Window");
  EXPECT_NE(tree.dump().find(appTitle), std::string::npos);
}

TEST_F(HeadlessRunIntegrationTest, AFailedExpectationExitsNonZeroNamingTheLineAndTheReason) {
  const HeadlessAppRun::Result run = app.run(
      "wait 3\n"
      "expect title=\"没有这一页\"\n"
      "shot never.png\n");
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_NE(run.err.find("line 2: expect title=\"没有这一页\": the top page's title is \"" + appTitle + "\""),
            std::string::npos)
      << run.err;
  // The run stops at the failing line, so the shot after it is not taken.
  EXPECT_FALSE(fs::exists(app.shots() / "never.png"));
}

TEST_F(HeadlessRunIntegrationTest, AScriptThatCannotBeReadRunsNothing) {
  const HeadlessAppRun::Result run = app.run("wait 1\ntap\n");
  EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
  EXPECT_NE(run.err.find("line 2: tap: give either tag=N or text=\"...\""), std::string::npos) << run.err;
}

}  // namespace
