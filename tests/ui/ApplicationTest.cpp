/*
 * Drives the shared application object through its life cycle, local notifications, background
 * tasks and URLs, and reads the outcome from a delegate that logs each call as a string. The
 * fixture launches the application before each test body, so a log already holds "launched" and
 * "active" when the test begins. Notifications and background tasks follow the loop's clock, which
 * the tests move with advance.
 */
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace {

using ui::Application;
using ui::LocalNotification;

struct LifeLog : ui::ApplicationDelegate {
  std::vector<std::string> events;
  bool didFinishLaunching(Application&) override {
    events.push_back("launched");
    return true;
  }
  void didBecomeActive(Application&) override { events.push_back("active"); }
  void willResignActive(Application&) override { events.push_back("resign"); }
  void didEnterBackground(Application&) override { events.push_back("background"); }
  void willEnterForeground(Application&) override { events.push_back("foreground"); }
  bool openURL(Application&, const std::string& url, const std::string& source) override {
    events.push_back("url " + url + " from " + source);
    return true;
  }
  void didReceiveLocalNotification(Application&, const LocalNotification& n) override {
    // Without a RouteID the default is empty and the entry ends in a space, as in "notification 到站
    // ".
    events.push_back("notification " + n.alertBody + " " + n.userInfo.value("RouteID", ""));
  }
};

class ApplicationTest : public UiFixture {
 protected:
  // The delegate's initializer runs before this body although the member is declared further down,
  // so launch gets a finished object.
  ApplicationTest() { app().launch(delegate); }
  static Application& app() { return Application::shared(); }

  std::shared_ptr<LifeLog> delegate = std::make_shared<LifeLog>();
};

TEST_F(ApplicationTest, LifeCycleReachesTheDelegateInOrder) {
  app().enterBackground();
  app().enterBackground();  // already there: nothing
  app().enterForeground();
  EXPECT_EQ(delegate->events,
            (std::vector<std::string>{"launched", "active", "resign", "background", "foreground", "active"}));
  EXPECT_EQ(app().state(), Application::State::Active);
}

TEST_F(ApplicationTest, ALocalNotificationFiresAtItsDateToTheActiveApplication) {
  LocalNotification reminder;
  reminder.fireDate = loop().now() + 60;
  reminder.alertBody = "车辆即将到站";
  reminder.userInfo = {{"RouteID", "12"}, {"RouteName", "1路"}, {"StationID", "300"}};
  app().scheduleLocalNotification(reminder);
  EXPECT_EQ(app().scheduledLocalNotifications().size(), 1u);
  // One second short of the date the log still holds only the two launch entries.
  advance(59);
  EXPECT_EQ(delegate->events.size(), 2u);
  advance(1);
  EXPECT_EQ(delegate->events.back(), "notification 车辆即将到站 12");
  EXPECT_TRUE(app().scheduledLocalNotifications().empty());
}

TEST_F(ApplicationTest, InTheBackgroundANotificationWaitsForTheRider) {
  LocalNotification reminder;
  reminder.fireDate = loop().now() + 5;
  reminder.alertBody = "到站";
  app().scheduleLocalNotification(reminder);
  // This copy is due at second 6. It is scheduled at second 5 and cancelled before the clock moves
  // again, so the later advance of 10 would have delivered it if the cancellation had failed.
  LocalNotification cancelled = reminder;
  cancelled.fireDate += 1;
  app().enterBackground();
  advance(5);
  // In the background the reminder is put among the delivered ones and the delegate hears nothing,
  // which is why "background" is still the last entry. It is told only when the notification is
  // opened.
  ASSERT_EQ(app().deliveredNotifications().size(), 1u);
  EXPECT_EQ(delegate->events.back(), "background");
  app().openFromNotification(app().deliveredNotifications().front());
  EXPECT_EQ(delegate->events.back(), "notification 到站 ");

  app().scheduleLocalNotification(cancelled);
  app().cancelAllLocalNotifications();
  advance(10);
  EXPECT_EQ(app().deliveredNotifications().size(), 1u);
}

TEST_F(ApplicationTest, ABackgroundTaskEndsOnceWhetherEndedOrExpired) {
  int expired = 0;
  // Both handlers raise the same counter, so a final count of 1 means that only the forgotten task
  // expired. An ended task never runs its handler.
  const auto ended = app().beginBackgroundTask([&] { ++expired; });
  const auto forgotten = app().beginBackgroundTask([&] { ++expired; });
  EXPECT_NE(ended, Application::kInvalidBackgroundTask);
  EXPECT_NE(ended, forgotten);
  app().endBackgroundTask(ended);
  // Ending a task a second time must not take the other one with it: one is still running below.
  app().endBackgroundTask(ended);
  EXPECT_EQ(app().runningBackgroundTasks(), 1u);
  advance(Application::kBackgroundTimeAllowed);
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(app().runningBackgroundTasks(), 0u);
}

TEST_F(ApplicationTest, BadgeIdleTimerUrlsAndToasts) {
  app().setApplicationIconBadgeNumber(0);
  app().setIdleTimerDisabled(true);
  EXPECT_TRUE(app().isIdleTimerDisabled());
  // openURL sends an address out and records it, while handleOpenURL brings one in and passes it
  // to the delegate with its source.
  EXPECT_TRUE(app().openURL("tel://025-12345"));
  EXPECT_EQ(app().openedURLs(), (std::vector<std::string>{"tel://025-12345"}));
  EXPECT_TRUE(app().handleOpenURL("wx123://oauth", "com.other"));
  EXPECT_EQ(delegate->events.back(), "url wx123://oauth from com.other");

  // Moves the clock on, so that the toast's time is compared with a moment later than the launch.
  advance(2);
  app().recordToast("网络连接不畅");
  ASSERT_EQ(driver.toasts().size(), 1u);
  EXPECT_EQ(driver.toasts()[0].text, "网络连接不畅");
  EXPECT_DOUBLE_EQ(driver.toasts()[0].time, loop().now());
  EXPECT_TRUE(driver.toastSeen("网络连接不畅"));
}

}  // namespace
