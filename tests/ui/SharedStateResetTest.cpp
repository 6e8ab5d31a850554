/*
 * Checks that state shared across a test process does not leak from one test into the next. One
 * parameterised case first expects the image cache, icon badge, posted notifications, sound log
 * and data folder to be empty, then puts something in each, so the next run can notice what
 * survived. A separate case nests two console recorders to check which of them receives a line.
 */
#include "Console.h"
#include "ConsoleRecorder.h"
#include "DataFolder.h"
#include "TestEnvironment.h"
#include "sound/SoundLog.h"
#include "ui/Application.h"
#include "ui/ImageCache.h"
#include "ui/LocalNotificationCenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Each case finds the shared instances as a fresh process would, then leaves
// them dirty: whichever runs second (shuffled or repeated) sees what the
// reset between tests left.
class SharedStateResetTest : public ::testing::TestWithParam<int> {};

TEST_P(SharedStateResetTest, EveryCaseStartsFromAFreshApplicationAndPlatform) {
  const std::string url = "http://img.test/reset.png";
  EXPECT_FALSE(ui::ImageCache::shared().memoryImageForUrl(url).has_value());
  EXPECT_EQ(ui::Application::shared().applicationIconBadgeNumber(), 0);
  EXPECT_TRUE(ui::LocalNotificationCenter::shared().posted().empty());
  EXPECT_TRUE(sound::SoundLog::shared().playedSounds().empty());
  // The folder may be missing or empty; is_empty throws on a missing path, so the exists check has
  // to come first.
  EXPECT_TRUE(!std::filesystem::exists(DataFolder::current()) || std::filesystem::is_empty(DataFolder::current()));

  const std::string png = readFile(std::string(BUSRIDER_SOURCE_DIR) + "/Resources/images/AppLogo.png");
  ASSERT_TRUE(ui::ImageCache::shared().store(url, png).has_value());
  ui::Application::shared().setApplicationIconBadgeNumber(3);
  ui::LocalNotificationCenter::shared().schedule(ui::LocalNotification{});
  sound::SoundLog::shared().recordPlay(sound::SoundLog::PlayedSound{});
  std::filesystem::create_directories(DataFolder::current());
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // case ends.
  std::ofstream(std::filesystem::path(DataFolder::current()) / "left-behind") << "x";
}

INSTANTIATE_TEST_SUITE_P(TwoRuns, SharedStateResetTest, ::testing::Values(1, 2));

TEST(ConsoleTest, LinesGoToTheSinkWithTheirChannelAndTheRecorderPutsThePreviousOneBack) {
  ConsoleRecorder outer;
  {
    ConsoleRecorder inner;
    platform::Console::output("WiFi网络");
    platform::Console::error("Store: could not write");
    EXPECT_EQ(inner.text(platform::Console::Channel::Output), "WiFi网络\n");
    EXPECT_EQ(inner.text(platform::Console::Channel::Error), "Store: could not write\n");
    EXPECT_EQ(inner.text(platform::Console::Channel::Log), "");
  }
  // The inner recorder is gone by here, so this line reaches the outer one, which got neither of
  // the earlier two.
  platform::Console::log("http://bus.test/BusService/Require_AllRouteData/?");
  EXPECT_EQ(outer.text(), "http://bus.test/BusService/Require_AllRouteData/?\n");
}

}  // namespace
