/*
 * Drives the arrival reminder from the button press to the alert, on a simulated clock and a
 * transport with scripted replies. Pressing the button opens an SXView panel on the window; "打开"
 * stores an ArrivalAlertRecord and starts the polling, and a reply naming a vehicle posts a
 * notification, vibrates or rings, and clears the record. The tests observe this through the
 * recorded requests, the posted notifications, the sound log and the stored record. Those are
 * shared between rounds of a loop, so looping tests reset what they count.
 */
#include <gtest/gtest.h>

#include "ArrivalAlertRecord.h"
#include "ArrivalReminderLauncher.h"
#include "LinesFixture.h"
#include "PublicMethod.h"
#include "SXView.h"
#include "sound/AudioPlayer.h"
#include "sound/SoundLog.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/LocalNotificationCenter.h"

namespace {

constexpr const char* kVehicleReply = R"({"BusID":"7701","BusName":"苏A-7701","ExpInfo":"距本站还有5站"})";
constexpr const char* kNoVehicleReply = R"({"BusID":null,"BusName":"","ExpInfo":""})";
constexpr const char* kNotificationBody = "12路距本站还有5站，请提前做好准备！";

// Plays the page that owns the reminder button and counts how often the panel reports a change.
struct ReminderButton : SXViewDelegate {
  int changes = 0;
  void arriveAlertChanged() override { ++changes; }
};

class ArrivalReminderPageTest : public LinesFixture {
 protected:
  ArrivalReminderPageTest() { ui::Application::shared().launch(nullptr); }

  static std::string pollPattern() { return serviceUrl("Require_BusPosition/?*"); }

  // The reminder button of a page, for line 12 (or the given one) at station 300.
  void pressReminderButton(const std::string& routeId = "12") {
    ArrivalReminderLauncher::openReminder(routeId, routeId + "路", "300", page);
    // The panel is looked up right after this, so work already due on the loop is run first,
    // without moving the clock.
    loop().runDue();
  }

  std::shared_ptr<SXView> latestPanel() const { return SXView::onWindow(*window); }

  // Opens a panel, picks the mode and the stops ahead, and presses "打开".
  void setReminder(const std::string& mode = "", const std::string& stops = "") {
    pressReminderButton();
    if (!mode.empty()) {
      ASSERT_TRUE(driver.tapTag(SXView::kModeButtonTag));
      ASSERT_TRUE(driver.pressAlertButton(mode));
    }
    if (!stops.empty()) {
      ASSERT_TRUE(driver.tapTag(SXView::kStopButtonTag));
      ASSERT_TRUE(driver.pressAlertButton(stops));
    }
    ASSERT_TRUE(driver.tapText("打开"));
  }

  // Counts since the last clearRecord(), so a test that loops must clear the record to count one
  // round.
  std::size_t polls() { return transport().requestedUrlsContaining("Require_BusPosition").size(); }
  const std::vector<ui::LocalNotification>& posted() const { return ui::LocalNotificationCenter::shared().posted(); }
  static const sound::SoundLog& sounds() { return sound::SoundLog::shared(); }

  std::shared_ptr<ReminderButton> page = std::make_shared<ReminderButton>();
};

TEST_F(ArrivalReminderPageTest, TheFirstModeFollowsTheSoundAndVibrationSettings) {
  struct Case {
    Value voice;
    Value shock;
    const char* mode;
  };
  // The two settings have opposite defaults: sound is on when stored as "1", while vibration is on
  // unless stored as "0". Absent and null values therefore both give vibration alone, and sound
  // off with vibration off leaves the plain message.
  const Case cases[] = {
      {std::nullopt, std::nullopt, "震动"},  {Json("1"), std::nullopt, "声音＋震动"},
      {std::nullopt, Json("0"), "消息提醒"}, {Json("1"), Json("0"), "声音"},
      {Json("0"), Json("1"), "震动"},        {Json(nullptr), Json(nullptr), "震动"},
  };
  for (const Case& c : cases) {
    // An absent value is tested by removing the key, since a setting from the round before would
    // otherwise remain.
    for (const auto& [key, value] : {std::pair{"isVoiceOP", c.voice}, std::pair{"isShockOP", c.shock}}) {
      if (value)
        PublicMethod::setObject(value, key);
      else
        PublicMethod::removeObjectForKey(key);
    }
    pressReminderButton();
    auto mode = std::dynamic_pointer_cast<ui::Button>(latestPanel()->viewWithTag(SXView::kModeButtonTag));
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->title(), c.mode) << "isVoiceOP " << textValueOf(c.voice) << ", isShockOP " << textValueOf(c.shock);
    // Closes the panel without storing a reminder, so the next round opens a new one that reads
    // the settings again.
    ASSERT_TRUE(driver.tapText("取消"));
  }
}

TEST_F(ArrivalReminderPageTest, OpeningStoresTheReminderAndPollsEveryFiveSecondsNotAtOnce) {
  setReminder("", "提前五站提醒");
  auto panel = latestPanel();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Button>(panel->viewWithTag(SXView::kOpenButtonTag))->title(), "关闭");
  EXPECT_TRUE(driver.toastSeen("到站提醒设置成功"));
  EXPECT_EQ(page->changes, 1);
  const auto stored = ArrivalAlertRecord::stored();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->RouteID, "12");
  EXPECT_EQ(stored->StationID, "300");

  // Stops just short of the first period to show that opening does not poll by itself; the next
  // 0.1 seconds complete the five.
  advance(4.9);
  EXPECT_EQ(polls(), 0u);
  advance(0.1);
  ASSERT_EQ(polls(), 1u);
  EXPECT_EQ(transport().requestedUrls().back(),
            serviceUrl("Require_BusPosition/?RouteID=12&StationID=300&PreStaNum=5&Busselfid="));
  EXPECT_EQ(transport().requests().back().timeoutSeconds, SXView::kPollTimeout);
}

TEST_F(ArrivalReminderPageTest, TheStopChoiceAndTheVehicleNumberReachThePoll) {
  struct Case {
    const char* stops;  // "" leaves the sheet cancelled
    const char* vehicle;
    const char* query;
  };
  const Case cases[] = {
      {"", "", "PreStaNum=0&Busselfid="},
      {"提前一站提醒", "7701", "PreStaNum=1&Busselfid=7701"},
      {"提前三站提醒", "苏A 7701", "PreStaNum=3&Busselfid=%E8%8B%8FA%207701"},
      {"本站提醒", "a&b=c", "PreStaNum=0&Busselfid=a%26b%3Dc"},
  };
  for (const Case& c : cases) {
    // Clears the requests of the round before, so that the single poll counted below belongs to
    // this case.
    transport().clearRecord();
    pressReminderButton();
    ASSERT_TRUE(driver.tapTag(SXView::kStopButtonTag));
    // Cancelling the sheet keeps the default stop choice, which the first case expects to be sent
    // as PreStaNum=0.
    ASSERT_TRUE(driver.pressAlertButton(*c.stops ? c.stops : "取消"));
    ASSERT_TRUE(driver.typeText(SXView::kVehicleFieldTag, c.vehicle));
    ASSERT_TRUE(driver.tapText("打开"));
    advance(SXView::kPollInterval);
    ASSERT_EQ(polls(), 1u) << c.vehicle;
    EXPECT_EQ(transport().requestedUrls().back(),
              serviceUrl("Require_BusPosition/?RouteID=12&StationID=300&") + c.query);
    // The replies here name no vehicle, so the reminder is still active; without ending it the
    // next press would ask before replacing it.
    ArrivalReminderLauncher::endActiveReminder();
  }
}

TEST_F(ArrivalReminderPageTest, ANullVehicleKeepsPollingForAMinuteWithoutAnAlert) {
  transport().reply(pollPattern(), kNoVehicleReply);
  setReminder();
  // One poll every five seconds gives 60 / 5 = 12 polls, none of which ends the reminder.
  advance(60);
  EXPECT_EQ(polls(), 12u);
  EXPECT_TRUE(posted().empty());
  EXPECT_EQ(sounds().vibrationCount(), 0u);
  EXPECT_TRUE(ArrivalAlertRecord::isActiveFor("12", "300"));
  EXPECT_TRUE(latestPanel()->isPolling());
}

TEST_F(ArrivalReminderPageTest, RepliesThatNameNoVehicleOrFailAreIgnoredUntilOneDoes) {
  // The first ten seconds bring two failed polls; then come a page that is not JSON, an object
  // without BusID and an array, one poll each. That makes the five counted below, and the polling
  // must outlive them all.
  transport().fail(pollPattern());
  setReminder();
  advance(10);
  transport().reply(pollPattern(), "<html>busy</html>");
  advance(5);
  transport().reply(pollPattern(), R"({"BusName":"苏A-7701"})");
  advance(5);
  transport().reply(pollPattern(), "[1,2]");
  advance(5);
  EXPECT_EQ(polls(), 5u);
  EXPECT_TRUE(posted().empty());

  transport().reply(pollPattern(), kVehicleReply);
  advance(5);
  EXPECT_EQ(ui::LocalNotificationCenter::shared().postedBodies(), std::vector<std::string>{kNotificationBody});
}

TEST_F(ArrivalReminderPageTest, EachModeAlertsWithItsVibrationToneAndNotificationSound) {
  struct Case {
    const char* mode;
    bool inBackground;
    const char* voiceFile;
    std::size_t vibrations;
    const char* tone;  // "" for none
    const char* notificationSound;
  };
  // In front the notification carries the "default" sound, because the tone is played by the app
  // itself. In the background it carries the tone's file name, or nothing when the mode has no
  // tone. The tone follows VoiceFile: "sms-received3" gives "alert3", while "sms-received7" falls
  // back to "alert1".
  const Case cases[] = {
      {"震动", false, "", 1, "", "default"},
      {"震动", true, "", 1, "", ""},
      {"声音", true, "", 0, "shengyin", "shengyin.mp3"},
      {"声音", false, "sms-received3", 0, "alert3", "default"},
      {"声音＋震动", true, "sms-received7", 1, "alert1", "alert1.mp3"},
      {"消息提醒", true, "", 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.inBackground ? " in the background" : " in front"));
    // The shared application keeps its state and its delivered notifications between rounds. After
    // the reset the window has to be made key again before the launch, so that the driver works on
    // a visible window.
    ui::Application::resetShared();
    window->makeKeyAndVisible();
    ui::Application::shared().launch(nullptr);
    ui::LocalNotificationCenter::shared().clear();
    sound::SoundLog::shared().clear();
    PublicMethod::setObject(Json(c.voiceFile), "VoiceFile");
    transport().reply(pollPattern(), kVehicleReply);

    setReminder(c.mode);
    // The switch comes after the reminder is set and before its first poll, so the alert is raised
    // while the app is in the background.
    if (c.inBackground) ui::Application::shared().enterBackground();
    advance(5);

    EXPECT_EQ(sounds().vibrationCount(), c.vibrations);
    if (*c.tone) {
      ASSERT_EQ(sounds().playedSounds().size(), 1u);
      EXPECT_EQ(sounds().playedSounds()[0].name, c.tone);
      EXPECT_DOUBLE_EQ(sounds().playedSounds()[0].volume, 0.5);
      // The loop count is of repeats after the first play, so 3 means four plays in all.
      EXPECT_EQ(sounds().playedSounds()[0].numberOfLoops, 3);
    } else {
      EXPECT_TRUE(sounds().playedSounds().empty());
    }
    ASSERT_EQ(posted().size(), 1u);
    const ui::LocalNotification& notification = posted()[0];
    EXPECT_EQ(notification.alertBody, kNotificationBody);
    EXPECT_EQ(notification.soundName, c.notificationSound);
    EXPECT_EQ(notification.alertAction, "打开");
    EXPECT_EQ(notification.userInfo, (Json{{"RouteID", "12"}, {"RouteName", "12路"}, {"StationID", "300"}}));
    if (c.inBackground) {
      ASSERT_EQ(ui::Application::shared().deliveredNotifications().size(), 1u);
      EXPECT_EQ(ui::Application::shared().deliveredNotifications()[0].alertBody, kNotificationBody);
    }
    EXPECT_FALSE(ArrivalAlertRecord::isActive());
    // A mode with a tone leaves its panel ringing after the alert; this ends it before the next
    // case.
    ArrivalReminderLauncher::endActiveReminder();
  }
}

TEST_F(ArrivalReminderPageTest, AReminderAlertsOnceAndThenPollsNoMore) {
  transport().reply(pollPattern(), kVehicleReply);
  setReminder();
  advance(5);
  ASSERT_EQ(posted().size(), 1u);
  // Twelve more periods pass; one poll in total shows that the alert stopped the timer.
  advance(60);
  EXPECT_EQ(posted().size(), 1u);
  EXPECT_EQ(polls(), 1u);
  EXPECT_EQ(sounds().vibrationCount(), 1u);
  EXPECT_FALSE(ArrivalAlertRecord::isActive());
  // Without a tone to ring, the panel is done and has left the window.
  EXPECT_FALSE(window->viewWithTag(SXView::kTag));
}

// On a network slower than the period the poll in flight is waited for,
// never dropped for a new one: the reminder still fires.
TEST_F(ArrivalReminderPageTest, AReplySlowerThanThePeriodIsWaitedForAndFiresTheReminder) {
  transport().replyAfter(pollPattern(), 7, kVehicleReply);
  setReminder();
  // The poll leaves at 5 seconds and is answered at 12. The tick at 10 falls in between and must
  // neither send a second poll nor drop the first.
  advance(11.9);
  EXPECT_EQ(polls(), 1u) << "no second poll while the first is in flight";
  EXPECT_TRUE(posted().empty());
  advance(0.1);
  ASSERT_EQ(posted().size(), 1u);
  EXPECT_EQ(posted().front().alertBody, kNotificationBody);
  EXPECT_FALSE(ArrivalAlertRecord::isActive());
}

// A poll that never answers ends at its time-out; the next tick asks again.
TEST_F(ArrivalReminderPageTest, APollThatTimesOutIsFollowedByTheNextTick) {
  transport().replyAfter(pollPattern(), SXView::kPollTimeout + 30, kNoVehicleReply);
  setReminder();
  // The first poll leaves at 5 seconds and is still open just before its time-out. The 5.1 seconds
  // that follow pass the time-out and reach the next tick, so exactly one more poll is sent.
  advance(5 + SXView::kPollTimeout - 0.1);
  EXPECT_EQ(polls(), 1u);
  advance(5.1);
  EXPECT_EQ(polls(), 2u);
  EXPECT_TRUE(ArrivalAlertRecord::isActive());
}

TEST_F(ArrivalReminderPageTest, AReplyForAnEndedOrForeignReminderRaisesNoAlertAndStopsThatPanel) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "another reminder stored" : "reminder cleared");
    transport().clearRecord();
    // The one-second delay leaves a gap between the poll at 5 seconds and its reply at 6, in which
    // the record is changed.
    transport().replyAfter(pollPattern(), 1, kVehicleReply);
    setReminder();
    auto panel = latestPanel();
    ASSERT_TRUE(panel);
    advance(5);  // the poll is under way
    if (replaced) {
      // The stored record now names route 99, so the panel must find on the reply that the
      // reminder for route 12 is no longer its own.
      ArrivalAlertRecord{"99", "300"}.store();
    } else {
      ArrivalAlertRecord::clear();
    }
    advance(30);
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(polls(), 1u);
    EXPECT_FALSE(panel->isPolling());
    ArrivalAlertRecord::clear();
    // Takes the stopped panel off the window, so that latestPanel() finds the new one in the next
    // round.
    panel->dismiss();
  }
}

TEST_F(ArrivalReminderPageTest, CancelOnAFreshPanelStoresNothingAndTakesThePanelAway) {
  pressReminderButton();
  ASSERT_TRUE(latestPanel());
  ASSERT_TRUE(driver.tapText("取消"));
  // The button is told on a cancel as well, though nothing was stored.
  EXPECT_EQ(page->changes, 1);
  EXPECT_FALSE(ArrivalAlertRecord::isActive());
  EXPECT_FALSE(window->viewWithTag(SXView::kTag));
  advance(30);
  EXPECT_EQ(polls(), 0u);
}

TEST_F(ArrivalReminderPageTest, ASecondReminderAsksFirstAndOnlyYesReplacesTheActiveOne) {
  transport().reply(pollPattern(), kNoVehicleReply);
  setReminder();
  auto first = latestPanel();

  pressReminderButton("15");
  EXPECT_TRUE(driver.isAlertShown("温馨提示"));
  EXPECT_TRUE(driver.isAlertShown("您是否关闭已设置的到站提醒"));
  ASSERT_TRUE(driver.pressAlertButton("取消"));
  EXPECT_EQ(latestPanel(), first);
  EXPECT_TRUE(first->isPolling());
  EXPECT_TRUE(ArrivalAlertRecord::isActiveFor("12", "300"));

  pressReminderButton("15");
  ASSERT_TRUE(driver.pressAlertButton("是"));
  auto second = latestPanel();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->superview());
  EXPECT_FALSE(first->isPolling());
  EXPECT_FALSE(second->isHidden());
  EXPECT_EQ(second->RouteID(), "15");
  // Agreeing ends the old reminder at once, but the new one is not stored until its own "打开" is
  // pressed.
  EXPECT_FALSE(ArrivalAlertRecord::isActive());
  EXPECT_EQ(window->viewWithTag(SXView::kTag), second);

  // The first panel may already have polled, so the count is compared with its value here and not
  // with zero.
  const std::size_t pollsBefore = polls();
  advance(30);
  EXPECT_EQ(polls(), pollsBefore);  // neither the old nor the unopened new one polls
  ASSERT_TRUE(driver.tapText("打开"));
  EXPECT_TRUE(ArrivalAlertRecord::isActiveFor("15", "300"));
}

TEST_F(ArrivalReminderPageTest, ARingingPanelStaysReachableUntilItsToneEndsOrANewPanelSilencesIt) {
  // Sound without vibration makes the new panel start in a mode that rings, so setReminder() needs
  // no mode.
  PublicMethod::setObject(Json("1"), "isVoiceOP");
  PublicMethod::setObject(Json("0"), "isShockOP");
  transport().reply(pollPattern(), kVehicleReply);
  setReminder();
  advance(5);
  // The panel is looked up by its tag through the window, as other code would reach it, and is
  // used through the AudioPlayerOwner interface.
  auto ringing = std::dynamic_pointer_cast<sound::AudioPlayerOwner>(window->viewWithTag(SXView::kTag));
  ASSERT_TRUE(ringing);
  ASSERT_TRUE(ringing->audioPlayer());
  EXPECT_TRUE(ringing->audioPlayer()->isPlaying());

  // A new reminder needs no question (the old one is over) and silences the old tone.
  pressReminderButton("15");
  EXPECT_FALSE(driver.isAlertShown("温馨提示"));
  EXPECT_FALSE(ringing->audioPlayer()->isPlaying());
  EXPECT_EQ(window->viewWithTag(SXView::kTag), latestPanel());
  EXPECT_EQ(latestPanel()->RouteID(), "15");
  ASSERT_TRUE(driver.tapText("取消"));

  // Left alone, a ringing panel leaves the window when its four plays end.
  sound::SoundLog::shared().clear();
  setReminder();
  advance(5);
  auto panel = latestPanel();
  ASSERT_TRUE(panel && panel->audioPlayer());
  const double ringTime = panel->audioPlayer()->duration() * 4;
  // Stops just before the end of the fourth play and then steps 0.2 seconds across it, so the
  // panel must stay for the whole ring and leave promptly afterwards.
  advance(ringTime - 0.1);
  EXPECT_TRUE(panel->superview());
  advance(0.2);
  EXPECT_FALSE(panel->superview());
}

TEST_F(ArrivalReminderPageTest, TheAlertCancelsAnOlderScheduledNotification) {
  ui::LocalNotification older;
  // The older notification is due at 100 seconds and the clock runs to 200, so it would be
  // delivered if the alert at 5 seconds had not cancelled it.
  older.fireDate = loop().now() + 100;
  older.alertBody = "旧提醒";
  ui::Application::shared().scheduleLocalNotification(older);
  transport().reply(pollPattern(), kVehicleReply);
  setReminder();
  ui::Application::shared().enterBackground();
  advance(200);
  const auto& delivered = ui::Application::shared().deliveredNotifications();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].alertBody, kNotificationBody);
}

TEST_F(ArrivalReminderPageTest, APanelTakenOffTheWindowWhilePollingIsReleasedAndHearsNothing) {
  transport().replyAfter(pollPattern(), 2, kVehicleReply);
  setReminder();
  advance(5);  // a poll is under way
  // A weak pointer keeps the test from owning the panel. Once the window lets go, neither the
  // timer nor the open request may hold a strong reference, or it would not expire at once.
  std::weak_ptr<SXView> gone = latestPanel();
  gone.lock()->removeFromSuperview();
  EXPECT_TRUE(gone.expired());
  // The reply falls due at 7 seconds, after the panel is gone, and must not reach it.
  advance(30);
  EXPECT_EQ(polls(), 1u);
  EXPECT_TRUE(posted().empty());
}

}  // namespace
