/*
 * Checks that script expectations about notifications and tones are answered from the shared
 * notification centre and sound log. Both outlive a single test, so the fixture empties them
 * before and after.
 */
#include <gtest/gtest.h>

#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "TestEnvironment.h"
#include "sound/SoundLog.h"
#include "ui/Application.h"
#include "ui/LocalNotificationCenter.h"

namespace {

class ScriptSoundAndNotificationTest : public HeadlessTest {
 protected:
  ScriptSoundAndNotificationTest() {
    ui::Application::resetShared();
    ui::LocalNotificationCenter::shared().clear();
    sound::SoundLog::shared().clear();
  }
  ~ScriptSoundAndNotificationTest() override {
    ui::LocalNotificationCenter::shared().clear();
    sound::SoundLog::shared().clear();
    ui::Application::resetShared();
  }

  // Runs the first command of the line. An empty result means that it held; otherwise the string
  // says why not.
  std::optional<std::string> run(const std::string& line) {
    const auto commands = script::ScriptParser::parse(line);
    return runner.execute(commands.at(0));
  }

  script::ScriptRunner runner;
};

TEST_F(ScriptSoundAndNotificationTest, ExpectationsHoldOnlyForWhatWasPostedOrPlayed) {
  // Nothing is recorded yet, so each of these must give a reason.
  EXPECT_TRUE(run("expect notification=\"12路距本站还有5站，请提前做好准备！\""));
  EXPECT_TRUE(run("expect sound=\"shengyin\""));

  ui::LocalNotification notification;
  notification.alertBody = "12路距本站还有5站，请提前做好准备！";
  ui::LocalNotificationCenter::shared().schedule(notification);
  sound::SoundLog::shared().recordPlay({"shengyin", 0.5, 3, 0});

  EXPECT_EQ(run("expect notification=\"12路距本站还有5站，请提前做好准备！\""), std::nullopt);
  EXPECT_EQ(run("expect sound=\"shengyin\""), std::nullopt);
  EXPECT_EQ(run("expect sound=\"alert1\""), "the tone \"alert1\" was not played");
  // The whole body has to match: "12路" opens the posted text but is not enough.
  EXPECT_EQ(run("expect notification=\"12路\""), "no local notification \"12路\" was posted");
}

}  // namespace
