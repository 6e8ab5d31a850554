/*
 * Launches the application delegate on scripted replies and a stepped clock, and checks start-up,
 * activation, the splash page and arrival notifications. A launch sends three requests, for the
 * line list, the version and the news; the first two replies end up in the store, the news on the
 * delegate. Two seconds after launch the splash page gives way to the home page. A notification
 * shows an alert and may push a line page, and dismissing the alert removes the reminder panel.
 * Stored values outlive a relaunch, so many tests seed a value, relaunch and see whether it
 * changed.
 */
#include "ShellFixture.h"

#include "AudioSession.h"
#include "DataFolder.h"
#include "FirstPageViewController.h"
#include "FirstTwoViewController.h"
#include "HomeAdvertiseViewController.h"
#include "MapEngine.h"
#include "PageRegistry.h"
#include "PublicMethod.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "SharingKit.h"
#include "StartupRequests.h"
#include "StoreKeys.h"
#include "sound/AudioPlayer.h"
#include "sound/AudioPlayerOwner.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Driver.h"
#include "ui/LocalNotificationCenter.h"
#include "ui/SideMenuController.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class AppDelegateTest : public ShellFixture {
 protected:
  ui::Application& application() { return ui::Application::shared(); }

  // Launches again in a fresh application, keeping the store.
  void relaunch() {
    // The old delegate goes before the application is replaced. The second on the clock afterwards
    // lets the start-up replies arrive but is too short for the splash page to give way.
    delegate.reset();
    ui::Application::resetShared();
    launch();
    advance(1);
  }

  static std::string newsReply(int count) {
    Json list = Json::array();
    for (int index = 1; index <= count; ++index) list.push_back({{"ID", index}, {"Title", "新闻" + std::to_string(index)}});
    return list.dump();
  }

  static std::vector<std::string> titles(const std::vector<NewsRecord>& news) {
    std::vector<std::string> out;
    for (const auto& item : news) out.push_back(item.Title);
    return out;
  }
};

TEST_F(AppDelegateTest, LaunchPreparesThePlatformAndClearsStaleState) {
  // State as an earlier run could have left it: launch must drop the reminder and the badge, but
  // carry the hidden news bar over into the delegate.
  PublicMethod::setObject(Json{{"RouteID", "1"}}, StoreKeys::kArrivalAlert);
  PublicMethod::setObject(Json(true), StoreKeys::kHideNewsBar);
  application().setApplicationIconBadgeNumber(4);

  launch();

  EXPECT_EQ(application().registeredNotificationTypes(), 7u);
  EXPECT_TRUE(application().isIdleTimerDisabled());
  // The calls are compared as a sequence: the session gets its category and mixing before it is
  // made active.
  EXPECT_EQ(platform::AudioSession::shared().calls(),
            (std::vector<std::string>{"category:playback", "mode:", "mixWithOthers:1", "active:1"}));
  EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(DataFolder::current()) / "mapbar/cn/userdata"));
  EXPECT_EQ(application().applicationIconBadgeNumber(), 0);
  EXPECT_FALSE(PublicMethod::getObjectForKey(StoreKeys::kArrivalAlert)) << "no reminder survives a start";
  EXPECT_TRUE(delegate->isHideNewsBar());
  EXPECT_FALSE(platform::SharingKit::shared().connectedPlatforms().empty());
  EXPECT_EQ(platform::MapEngine::shared().key(), "map-key");
  EXPECT_EQ(application().keyWindow(), delegate->window());
  EXPECT_EQ(delegate->window()->rootViewController(), delegate->sideMenu());
}

TEST_F(AppDelegateTest, StartUpRequestsGoOutInOrderWithTheirTimeouts) {
  launch();

  // Compared as a whole list, so a changed order or an extra request fails too; the indexes below
  // rely on it.
  ASSERT_EQ(transport().requestedUrls(), (std::vector<std::string>{allRoutesUrl(), versionUrl(), newsUrl()}));
  EXPECT_EQ(transport().requests()[0].timeoutSeconds, 60);
  EXPECT_EQ(transport().requests()[1].timeoutSeconds, 10);
  EXPECT_EQ(transport().requests()[2].timeoutSeconds, 60);
}

TEST_F(AppDelegateTest, AllLinesReplyIsKeptOnlyWhenItHoldsAnEntry) {
  struct Case {
    const char* reply;
    bool kept;
  };
  // An array or an object counts once it has an entry; empty ones and text that is not JSON leave
  // the stored value alone.
  const std::vector<Case> cases = {
      {"[{\"RouteID\":1,\"RouteName\":\"1路\"}]", true},
      {"{\"RouteID\":1}", true},
      {"[]", false},
      {"{}", false},
      {"not json", false},
      {"", false},
  };
  for (const auto& scripted : cases) {
    // Seeded anew for each case, since a reply kept in the case before would otherwise still be
    // there.
    PublicMethod::setObject(Json("previous"), StartupRequests::kAllBusInfoKey);
    transport().reply(allRoutesUrl(), scripted.reply);
    relaunch();
    // What is stored is the reply's text, as a JSON string, not the parsed list.
    EXPECT_EQ(PublicMethod::getObjectForKey(StartupRequests::kAllBusInfoKey),
              Json(scripted.kept ? scripted.reply : "previous"))
        << scripted.reply;
  }

  PublicMethod::setObject(Json("previous"), StartupRequests::kAllBusInfoKey);
  transport().fail(allRoutesUrl());
  relaunch();
  EXPECT_EQ(PublicMethod::getObjectForKey(StartupRequests::kAllBusInfoKey), Json("previous"));
}

TEST_F(AppDelegateTest, VersionCheckStoresTheOutcome) {
  PublicMethod::setObject(Json("earlier offer"), StartupRequests::kVersionInfoKey);
  transport().reply(versionUrl(), R"({"EditionNum":"2.1","UrlStr":"http://get.test/"})");
  relaunch();
  // Here 2.1 counts as current and stores YES; 2.2 below stores NO together with the whole offer
  // record.
  EXPECT_EQ(PublicMethod::getObjectForKey(StartupRequests::kVersionKey), Json("YES"));
  EXPECT_EQ(PublicMethod::getObjectForKey(StartupRequests::kVersionInfoKey), Json("earlier offer"))
      << "a current version leaves the offer as it was";

  const Json offer = {{"EditionNum", "2.2"}, {"UrlStr", "http://get.test/"}};
  transport().reply(versionUrl(), offer.dump());
  relaunch();
  EXPECT_EQ(PublicMethod::getObjectForKey(StartupRequests::kVersionKey), Json("NO"));
  EXPECT_EQ(PublicMethod::getObjectForKey(StartupRequests::kVersionInfoKey), offer);

  transport().reply(versionUrl(), "garbage");
  relaunch();
  EXPECT_EQ(PublicMethod::getObjectForKey(StartupRequests::kVersionKey), Json("NO")) << "an unreadable reply changes nothing";
}

// A record that names no version (a server error record, an empty one)
// offers nothing: it must not turn a current installation into one that
// needs an update, nor replace the stored offer.
TEST_F(AppDelegateTest, VersionReplyNamingNoVersionKeepsTheStoredOutcome) {
  const std::vector<const char*> replies = {
      "{}", R"({"Message":"An error has occurred."})", R"({"EditionNum":null,"UrlStr":"x"})", R"({"EditionNum":""})"};
  for (const char* reply : replies) {
    PublicMethod::setObject(Json("YES"), StartupRequests::kVersionKey);
    PublicMethod::setObject(Json("earlier offer"), StartupRequests::kVersionInfoKey);
    transport().reply(versionUrl(), reply);
    relaunch();
    EXPECT_EQ(PublicMethod::getObjectForKey(StartupRequests::kVersionKey), Json("YES")) << reply;
    EXPECT_EQ(PublicMethod::getObjectForKey(StartupRequests::kVersionInfoKey), Json("earlier offer")) << reply;
  }
}

TEST_F(AppDelegateTest, EachActivationFetchesNewsKeepingTheFirstFive) {
  transport().reply(newsUrl(), newsReply(8));
  launch();
  advance(1);
  EXPECT_EQ(titles(delegate->aryLastNews()),
            (std::vector<std::string>{"新闻1", "新闻2", "新闻3", "新闻4", "新闻5"}));

  // An index of 3 would point past the list of two that comes next, so a new list has to set it
  // back to 0.
  delegate->setCurrentNewsIndex(3);
  transport().reply(newsUrl(), newsReply(2));
  application().enterBackground();
  application().enterForeground();
  advance(1);
  EXPECT_EQ(titles(delegate->aryLastNews()), (std::vector<std::string>{"新闻1", "新闻2"}));
  EXPECT_EQ(delegate->currentNewsIndex(), 0);

  transport().fail(newsUrl());
  application().enterBackground();
  application().enterForeground();
  advance(1);
  EXPECT_EQ(delegate->aryLastNews().size(), 2u) << "a failed fetch keeps the items";

  transport().reply(newsUrl(), newsReply(0));
  application().enterBackground();
  application().enterForeground();
  advance(1);
  EXPECT_TRUE(delegate->aryLastNews().empty());
  // One fetch at launch and one for each of the three returns to the foreground, the failed one
  // included.
  EXPECT_EQ(transport().requestedUrlsContaining("Query_ByNewInfoPartNP").size(), 4u);
}

TEST_F(AppDelegateTest, EveryBackgroundTaskIsEndedOnce) {
  launch();
  application().enterBackground();
  EXPECT_EQ(application().runningBackgroundTasks(), 1u);
  // The task is ended from the main queue, not inside enterBackground, so it keeps running until
  // the loop gets a turn.
  loop().runDue();
  EXPECT_EQ(application().runningBackgroundTasks(), 0u);

  // Two backgroundings before the main queue gets round to either.
  application().enterForeground();
  application().enterBackground();
  application().enterForeground();
  application().enterBackground();
  // Each backgrounding holds a task of its own, so ending only the latest would leave one running
  // for good.
  EXPECT_EQ(application().runningBackgroundTasks(), 2u);
  loop().runDue();
  EXPECT_EQ(application().runningBackgroundTasks(), 0u);
  // Goes past the time limit as well, to see that the count stays at zero afterwards.
  advance(ui::Application::kBackgroundTimeAllowed + 1);
  EXPECT_EQ(application().runningBackgroundTasks(), 0u);
}

TEST_F(AppDelegateTest, SplashHandsOverToTheHomePageOnceAfterTwoSeconds) {
  launch();
  auto splash = std::dynamic_pointer_cast<HomeAdvertiseViewController>(topPage());
  ASSERT_TRUE(splash);
  EXPECT_TRUE(content()->isNavigationBarHidden()) << "no bar over the splash page";

  advance(1.99);
  EXPECT_EQ(topPage(), splash);

  advance(0.02);
  auto home = topPage();
  EXPECT_TRUE(std::dynamic_pointer_cast<FirstTwoViewController>(home));
  EXPECT_FALSE(content()->isNavigationBarHidden());
  EXPECT_FALSE(splash->isStartAD());

  const auto installed = content();
  // A second call must not build another navigation stack over the one in use; content being the
  // same object shows that it did not.
  splash->goMainWindow();
  advance(5);
  EXPECT_EQ(content(), installed) << "the home page is installed once";
  EXPECT_EQ(topPage(), home);
}

TEST_F(AppDelegateTest, AppNameChoosesTheHomePageClass) {
  struct Case {
    Json config;
    const char* expected;
  };
  // The match is exact: a lower-case spelling, another name and an empty one all give
  // FirstPageViewController.
  const std::vector<Case> cases = {
      {Json{{"AppName", "Zuvivudo"}}, "FirstTwoViewController"},
      {Json{{"AppName", "Other"}}, "FirstPageViewController"},
      {Json{{"AppName", "zuvivudo"}}, "FirstPageViewController"},
      {Json{{"AppName", ""}}, "FirstPageViewController"},
  };
  for (const auto& scripted : cases) {
    useConfigWith(scripted.config);
    relaunch();
    // With the second spent in relaunch this makes three, past the two of the splash page.
    advance(2);
    const auto home = topPage();
    ASSERT_TRUE(home) << scripted.config;
    // FirstTwoViewController also casts to FirstPageViewController, so the base cast succeeds in
    // each case and only the narrower cast tells the two classes apart.
    const bool two = std::dynamic_pointer_cast<FirstTwoViewController>(home) != nullptr;
    const bool one = std::dynamic_pointer_cast<FirstPageViewController>(home) != nullptr;
    EXPECT_TRUE(one) << scripted.config;
    EXPECT_EQ(two ? "FirstTwoViewController" : "FirstPageViewController", std::string(scripted.expected))
        << scripted.config;
  }
}

TEST_F(AppDelegateTest, AppNameMissingGivesTheFirstPage) {
  useConfig(Json{{"SERVERURL", kServer}});
  launch();
  advance(2.5);
  EXPECT_TRUE(std::dynamic_pointer_cast<FirstPageViewController>(topPage()));
  EXPECT_FALSE(std::dynamic_pointer_cast<FirstTwoViewController>(topPage()));
}

class ArrivalNotificationTest : public AppDelegateTest {
 protected:
  void SetUp() override {
    opened = registerStandIns({EachBusListPageLink::kClassName, BusPageLink::kClassName});
    launch();
    advance(2.5);
  }

  static ui::LocalNotification arrival() {
    ui::LocalNotification notification;
    notification.alertBody = "3路还有2站到达，请提前做好准备！";
    // RouteID is a number here, while the link carries text: 30 has to arrive as "30".
    notification.userInfo = {{"RouteID", 30}, {"RouteName", "3路"}, {"StationID", "S7"}};
    return notification;
  }

  std::shared_ptr<std::vector<std::shared_ptr<StandInPage>>> opened;
  ui::Driver driver;
};

TEST_F(ArrivalNotificationTest, OpensTheLinePageOverAnyOtherPage) {
  content()->pushViewController(PageRegistry::shared().make(BusPageLink{}), false);
  const auto depth = content()->viewControllers().size();

  application().presentLocalNotificationNow(arrival());
  advance(1);

  EXPECT_TRUE(driver.isAlertShown("到站提醒"));
  EXPECT_TRUE(driver.isAlertShown(arrival().alertBody));
  ASSERT_EQ(content()->viewControllers().size(), depth + 1);
  auto line = std::dynamic_pointer_cast<standin::EachBusListPage>(topPage());
  ASSERT_TRUE(line);
  // RouteName becomes title, RouteID keeps its name and StationID becomes Showid; the notification
  // holds nothing for the other fields, which stay empty.
  EXPECT_EQ(line->link, PageLink(EachBusListPageLink{.ShowTitle = "",
                                                     .Showid = "S7",
                                                     .title = "3路",
                                                     .RouteID = "30",
                                                     .SegmentID = "",
                                                     .SegmentName = ""}));
  EXPECT_TRUE(driver.pressAlertButton("确定"));
  EXPECT_FALSE(driver.isAlertShown("到站提醒"));
}

TEST_F(ArrivalNotificationTest, ALinePageOnTopOnlyShowsTheAlert) {
  content()->pushViewController(PageRegistry::shared().make(EachBusListPageLink{.RouteID = "99"}), false);
  const auto top = topPage();

  application().openFromNotification(arrival());
  advance(1);

  EXPECT_TRUE(driver.isAlertShown("到站提醒"));
  EXPECT_EQ(topPage(), top) << "a line page of another line stays on top";
}

// The background road: the reminder fires while the application is away,
// and the rider opens the application from the notification.
TEST_F(ArrivalNotificationTest, AScriptOpensTheApplicationFromANotificationThatFiredInTheBackground) {
  ui::LocalNotificationCenter::shared().clear();
  script::ScriptRunner runner;
  const auto run = [&runner](const std::string& script) { return runner.run(script::ScriptParser::parse(script)); };
  const std::string open = "open-notification \"" + arrival().alertBody + "\"\n";

  auto failure = run(open);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->reason, "no local notification \"" + arrival().alertBody + "\" was posted");

  ui::LocalNotification later = arrival();
  later.fireDate = loop().now() + 60;
  ui::LocalNotificationCenter::shared().schedule(later);
  failure = run("background\n" + open);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 2);
  EXPECT_NE(failure->reason.find("has not fired while the application was in the background"), std::string::npos);
  EXPECT_FALSE(driver.isAlertShown("到站提醒")) << "nothing reached the application";

  const auto depth = content()->viewControllers().size();
  // The application is still in the background from the script before, so the notification fires
  // there, and opening it brings the application back to Active.
  failure = run("wait 61\n" + open + "expect alert=\"到站提醒\"\n");
  EXPECT_FALSE(failure) << failure->reason;
  EXPECT_EQ(application().state(), ui::Application::State::Active);
  EXPECT_EQ(content()->viewControllers().size(), depth + 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<standin::EachBusListPage>(topPage()));
}

TEST_F(ArrivalNotificationTest, WithoutALinePageBuiltInOnlyTheAlertShows) {
  // Emptying the registry leaves nothing to make a line page from, so the push is skipped while
  // the alert still shows.
  PageRegistry::resetShared();
  const auto top = topPage();
  application().presentLocalNotificationNow(arrival());
  advance(1);
  EXPECT_TRUE(driver.isAlertShown("到站提醒"));
  EXPECT_EQ(topPage(), top);
}

// A reminder panel with a tone of its own.
class RingingPanel : public ui::View, public sound::AudioPlayerOwner {
 public:
  RingingPanel() : player_(std::make_shared<sound::AudioPlayer>("alert1", BUSRIDER_SOURCE_DIR "/Resources/sounds/alert1.wav")) {
    // The tag is how the panel is found in the window; the AudioPlayerOwner base gives access to
    // its player.
    setTag(AppDelegate::kReminderPanelTag);
    // Repeats the tone, so that silence after the alert comes from the dismissal and not from the
    // tone running out.
    player_->setNumberOfLoops(10);
  }
  const std::shared_ptr<sound::AudioPlayer>& audioPlayer() const override { return player_; }

 private:
  std::shared_ptr<sound::AudioPlayer> player_;
};

TEST_F(ArrivalNotificationTest, DismissingTheAlertSilencesAndRemovesTheReminderPanel) {
  auto panel = std::make_shared<RingingPanel>();
  delegate->window()->addSubview(panel);
  // Checked before the alert, since a tone that never started would make the silence below prove
  // nothing.
  ASSERT_TRUE(panel->audioPlayer()->play());
  ASSERT_TRUE(panel->audioPlayer()->isPlaying());

  application().presentLocalNotificationNow(arrival());
  advance(0.5);
  ASSERT_TRUE(driver.pressAlertButton("确定"));
  advance(0.5);

  EXPECT_FALSE(panel->audioPlayer()->isPlaying());
  // The test's own pointer keeps the panel alive, so its missing superview and its stopped player
  // can still be read after the removal.
  EXPECT_EQ(panel->superview(), nullptr);
  EXPECT_FALSE(delegate->window()->viewWithTag(AppDelegate::kReminderPanelTag));
}

TEST_F(ArrivalNotificationTest, DismissingTheAlertWithoutAPanelChangesNothing) {
  // Counted before the alert, so the equal count at the end also shows that the alert left no view
  // behind in the window.
  const auto subviews = delegate->window()->subviews().size();
  application().presentLocalNotificationNow(arrival());
  advance(0.5);
  ASSERT_TRUE(driver.pressAlertButton("确定"));
  advance(0.5);
  EXPECT_EQ(delegate->window()->subviews().size(), subviews);
}

}  // namespace
