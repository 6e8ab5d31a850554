#pragma once

#include "NewsRecord.h"
#include "ui/AlertViewDelegate.h"
#include "ui/Application.h"
#include "ui/ApplicationDelegate.h"
#include "ui/SideMenuDelegate.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class StartupRequests;
namespace ui {
class NavigationController;
class SideMenuController;
class Window;
}  // namespace ui

// The object the platform starts and tells of the application's life. At
// launch it prepares the platform services, clears stale state, starts the
// start-up requests and builds the window (side-menu container whose content
// starts with the splash page). It installs the home page when the splash
// page hands over, opens the line page for an arrival notification, and
// keeps the news ticker's state that the pages read.
class AppDelegate : public ui::ApplicationDelegate,
                    public ui::SideMenuDelegate,
                    public ui::AlertViewDelegate,
                    public std::enable_shared_from_this<AppDelegate> {
 public:
  // How many news items the ticker keeps.
  static constexpr std::size_t kMaxTickerNews = 5;
  // Badge, sound and alert.
  static constexpr unsigned kNotificationTypes = 7;
  // The deployment whose home page is FirstTwoViewController.
  static constexpr const char* kHomeTwoAppName = "Zuvivudo";
  static constexpr const char* kArrivalAlertButton = "确定";
  static constexpr const char* kPlaybackCategory = "playback";
  // The system version the platform layer stands in for.
  static constexpr double kSystemVersion = 8.0;

  // Starts the application as the platform does: creates the delegate,
  // makes it the application's delegate and runs the launch (finished
  // launching, then active). Returns the delegate.
  static std::shared_ptr<AppDelegate> startApplication(ui::Application& application);
  // The delegate of the shared application, when it is an AppDelegate.
  static std::shared_ptr<AppDelegate> shared();

  AppDelegate();
  ~AppDelegate() override;

  // ui::ApplicationDelegate
  bool didFinishLaunching(ui::Application& application) override;
  void didBecomeActive(ui::Application& application) override;
  void didEnterBackground(ui::Application& application) override;
  bool openURL(ui::Application& application, const std::string& url, const std::string& sourceApplication) override;
  void didReceiveLocalNotification(ui::Application& application, const ui::LocalNotification& notification) override;

  void willResignActive(ui::Application&) override {}
  void willEnterForeground(ui::Application&) override {}
  void willTerminate(ui::Application&) override {}

  // ui::SideMenuDelegate: each writes one console line.
  void willShowMenu(ui::SideMenuController&, ui::ViewController& menu) override;
  void didShowMenu(ui::SideMenuController&, ui::ViewController& menu) override;
  void willHideMenu(ui::SideMenuController&, ui::ViewController& menu) override;
  void didHideMenu(ui::SideMenuController&, ui::ViewController& menu) override;

  // ui::AlertViewDelegate: the arrival alert.
  void didDismissWithButtonIndex(ui::AlertView& alert, int buttonIndex) override;

  // Installs the home page as the new content (asked once by the splash page).
  void toFirst();
  // Sent by the home buttons after popping to the root; nothing to do.
  void goHome() {}

  const std::shared_ptr<ui::SideMenuController>& sideMenu() const { return sideMenu_; }
  const std::shared_ptr<ui::Window>& window() const { return window_; }

  // The news ticker's state.
  const std::vector<NewsRecord>& aryLastNews() const { return aryLastNews_; }
  int currentNewsIndex() const { return currentNewsIndex_; }
  void setCurrentNewsIndex(int index) { currentNewsIndex_ = index; }
  bool isHideNewsBar() const { return isHideNewsBar_; }
  void setIsHideNewsBar(bool hidden) { isHideNewsBar_ = hidden; }

  // The sharing kit's account-update notification ("sskPlat", "sskUser").
  void userInfoUpdateHandler(const Json& userInfo);
  // The start-up requests (the all-lines request among them).
  const StartupRequests& startupRequests() const { return *requests_; }

  // Store keys of the launch.
  // The arrival alert and the reminder panel it closes.
  static constexpr const char* kArrivalAlertTitle = "到站提醒";
  static constexpr int kReminderPanelTag = 1300;
  // The folder under the documents folder kept for the map kit's data.
  static constexpr const char* kPrivateDocsDir = "mapbar/cn/userdata";

 private:
  void prepareAudioSession();
  void getPrivateDocsDir();
  void buildWindow();
  void initShare();
  void initBaiduMap();
  void getNewsListFinished(std::vector<NewsRecord> news);
  // The content navigation stack, when the container holds one.
  std::shared_ptr<ui::NavigationController> contentNavigation() const;
  void openLineDetail(const Json& userInfo);
  void endBackgroundTask(ui::Application::BackgroundTaskId task);

  bool isHideNewsBar_ = false;
  std::shared_ptr<ui::SideMenuController> sideMenu_;
  std::unique_ptr<StartupRequests> requests_;
  std::vector<NewsRecord> aryLastNews_;
  int currentNewsIndex_ = 0;
  std::shared_ptr<ui::Window> window_;
  // Each background task is ended once, by whichever of its hand-over and
  // its expiry comes first; a task per backgrounding, so that a second one
  // does not leave the first running.
  std::set<ui::Application::BackgroundTaskId> backgroundTasks_;
};
