/*
 * Brings the application up and then answers the platform's calls during its life. The launch
 * resets stored state, starts two requests, builds the window and last connects the sharing and
 * map kits. The side-menu container made by buildWindow is what later steps share: toFirst swaps
 * its content for a home page, and contentNavigation finds in it the stack on which a reminder's
 * line page is pushed. Work that finishes later, such as the news request, background hand-over
 * and account updates, holds the delegate weakly and locks it before calling back.
 */
#include "AppDelegate.h"

#include "AudioSession.h"
#include "Config.h"
#include "Console.h"
#include "DataFolder.h"
#include "FirstPageViewController.h"
#include "FirstTwoViewController.h"
#include "HomeAdvertiseViewController.h"
#include "MapEngine.h"
#include "PageClassName.h"
#include "PageRegistry.h"
#include "PublicMethod.h"
#include "RecordFields.h"
#include "RunLoop.h"
#include "ShareAccountCache.h"
#include "SharingKit.h"
#include "StartupRequests.h"
#include "StoreKeys.h"
#include "mapkit/CityMapStore.h"
#include "sound/AudioPlayer.h"
#include "sound/AudioPlayerOwner.h"
#include "ui/AlertView.h"
#include "ui/NavigationController.h"
#include "ui/NotificationCenter.h"
#include "ui/SideMenuController.h"
#include "ui/Window.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace {

// A stored switch: true, or a number other than 0; anything else is off.
bool storedFlag(const Value& value) {
  // The value is optional, so it has to be tested before it is dereferenced below.
  if (!value) return false;
  if (value->is_boolean()) return value->get<bool>();
  // The type is checked before the conversion; a stored text such as "1" is no number and so reads
  // as off.
  return value->is_number() && value->get<double>() != 0;
}

// Shared by the four menu callbacks; the line is the event, a colon and the page's class name.
void logMenu(const char* event, const ui::ViewController& menu) {
  platform::Console::log(std::string(event) + ": " + PageClassName::of(menu));
}

}  // namespace

std::shared_ptr<AppDelegate> AppDelegate::startApplication(ui::Application& application) {
  // A shared_ptr must own the delegate before the launch runs, because buildWindow calls
  // shared_from_this, which throws on an object without an owner.
  auto delegate = std::make_shared<AppDelegate>();
  application.launch(delegate);
  return delegate;
}

// The cast gives null when the application has no delegate or one of another type, so callers have
// to check the result.
std::shared_ptr<AppDelegate> AppDelegate::shared() {
  return std::dynamic_pointer_cast<AppDelegate>(ui::Application::shared().delegate());
}

// Defined here and not in the header, which only forward-declares StartupRequests, because the
// unique_ptr needs the complete type.
AppDelegate::AppDelegate() : requests_(std::make_unique<StartupRequests>()) {}

// The start-up requests cancel themselves with requests_.
AppDelegate::~AppDelegate() = default;

bool AppDelegate::didFinishLaunching(ui::Application& application) {
  application.registerUserNotificationTypes(kNotificationTypes);
  std::ostringstream version;
  // std::fixed prints six decimals, so 8.0 is logged as "112===8.000000".
  version << "112===" << std::fixed << kSystemVersion;
  platform::Console::log(version.str());
  application.setIdleTimerDisabled(true);
  prepareAudioSession();
  getPrivateDocsDir();
  application.setApplicationIconBadgeNumber(0);
  // No arrival reminder survives a start.
  PublicMethod::setObject(std::nullopt, StoreKeys::kArrivalAlert);
  // Loaded before buildWindow creates the first page, so the stored choice has replaced the
  // default of false by then.
  isHideNewsBar_ = storedFlag(PublicMethod::getObjectForKey(StoreKeys::kHideNewsBar));
  requests_->requestAllRoutes();
  requests_->jianCeBanBen();
  aryLastNews_.clear();
  aryLastNews_.reserve(kMaxTickerNews);
  buildWindow();
  initShare();
  initBaiduMap();
  return true;
}

void AppDelegate::prepareAudioSession() {
  auto& session = platform::AudioSession::shared();
  session.setCategory(kPlaybackCategory);
  session.setMode("");
  // Mixing is chosen before the session is activated, so that other applications' sound is not
  // interrupted in between.
  session.setMixWithOthers(true);
  session.setActive(true);
}

// Kept for the map kit's data; nothing else uses it, and failing to make it
// changes nothing.
void AppDelegate::getPrivateDocsDir() {
  // With an error code the call reports a failure instead of throwing, and a folder that already
  // exists is no error, so this can run at each launch.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(DataFolder::current()) / kPrivateDocsDir, ignored);
}

void AppDelegate::buildWindow() {
  window_ = std::make_shared<ui::Window>(ui::Window::screenBounds());
  auto splash = std::make_shared<HomeAdvertiseViewController>();
  splash->setIsStartAD(true);
  auto content = std::make_shared<ui::NavigationController>(splash);
  // The menus are pages of their own; until one is registered there is none.
  // The left menu is reached only by the container's pan from the left edge
  // of the home page (SideMenuRules).
  auto leftMenu = PageRegistry::shared().make(LeftMenuViewControllerLink{});
  auto rightMenu = PageRegistry::shared().make(RightMenuViewControllerLink{});
  sideMenu_ = std::make_shared<ui::SideMenuController>(content, leftMenu, rightMenu);
  sideMenu_->setBackgroundImage(ui::Image::named("iconleftmenubg"));
  sideMenu_->setMenuPreferredStatusBarStyle(1);
  // The delegate owns the container, so the container gets only a weak reference; a strong one
  // would make a cycle that keeps both alive.
  sideMenu_->setDelegate(std::weak_ptr<ui::SideMenuDelegate>(shared_from_this()));
  sideMenu_->setContentShadow({ui::Color::blackColor(), {0, 0}, 0.6, 12, true});
  // The root is set before the window is shown, so it appears with the splash page already in it.
  window_->setRootViewController(sideMenu_);
  window_->setBackgroundColor(ui::Color::whiteColor());
  window_->makeKeyAndVisible();
}

void AppDelegate::initShare() {
  auto& kit = platform::SharingKit::shared();
  for (const char* platform : {"QQ", "QQ sign-in", "Renren", "WeChat", "WeChat session", "YiXin"}) {
    kit.connectPlatform(platform);
  }
  // The handler stays with the notification center, so it captures the delegate weakly and ignores
  // updates that arrive after the delegate is gone.
  std::weak_ptr<AppDelegate> weak = weak_from_this();
  ui::NotificationCenter::defaultCenter().addObserver(
      weak, platform::SharingKit::kUserInfoUpdateNotification,
      [weak](const ui::NotificationCenter::Notification& notification) {
        if (auto self = weak.lock()) self->userInfoUpdateHandler(notification.userInfo);
      });
}

void AppDelegate::initBaiduMap() {
  platform::MapEngine::shared().start(textValueOf(Config::sharedConfig().BaiduMapKey()));
  // The map kit's city maps and line searches come from the service's own host.
  mapkit::CityMapStore::shared().configure(textValueOf(Config::sharedConfig().SERVERURL()),
                                           textValueOf(Config::sharedConfig().ChooseCity()));
}

// Runs after the launch and again on each return to the front, so the ticker's news is fetched
// anew each time.
void AppDelegate::didBecomeActive(ui::Application& application) {
  application.setApplicationIconBadgeNumber(0);
  std::weak_ptr<AppDelegate> weak = weak_from_this();
  requests_->fetchNews([weak](std::vector<NewsRecord> news) {
    if (auto self = weak.lock()) self->getNewsListFinished(std::move(news));
  });
}

void AppDelegate::getNewsListFinished(std::vector<NewsRecord> news) {
  // The index goes back to the start together with the list, since an old index of 4 would lie
  // past the end of a new list of two. With 8 items received the first 5 are kept; an empty result
  // empties the ticker.
  currentNewsIndex_ = 0;
  if (news.size() > kMaxTickerNews) news.resize(kMaxTickerNews);
  aryLastNews_ = std::move(news);
}

// The background time is given back as soon as the main queue gets round to
// it; the expiry handler covers a queue that never does.
void AppDelegate::didEnterBackground(ui::Application& application) {
  std::weak_ptr<AppDelegate> weak = weak_from_this();
  // The expiry handler is created before the task id exists, so it reads the id from this shared
  // slot, filled in once beginBackgroundTask returns. Until then the slot holds the invalid id and
  // not an undefined value.
  auto expired = std::make_shared<ui::Application::BackgroundTaskId>(ui::Application::kInvalidBackgroundTask);
  const auto task = application.beginBackgroundTask([weak, expired] {
    if (auto self = weak.lock()) self->endBackgroundTask(*expired);
  });
  *expired = task;
  // Recorded before the hand-over is posted, because endBackgroundTask ignores an id that is not
  // in the set.
  backgroundTasks_.insert(task);
  platform::RunLoop::main().post([weak, task] {
    if (auto self = weak.lock()) self->endBackgroundTask(task);
  });
}

void AppDelegate::endBackgroundTask(ui::Application::BackgroundTaskId task) {
  // Erasing returns 1 for the first caller and 0 for the second, so when both the hand-over and
  // the expiry arrive, the platform is told once.
  if (backgroundTasks_.erase(task) == 0) return;
  ui::Application::shared().endBackgroundTask(task);
}

bool AppDelegate::openURL(ui::Application&, const std::string& url, const std::string& sourceApplication) {
  return platform::SharingKit::shared().handleOpenURL(url, sourceApplication);
}

void AppDelegate::toFirst() {
  std::shared_ptr<ui::ViewController> home;
  // The configured application name picks the home page; a name other than kHomeTwoAppName gets
  // FirstPageViewController.
  if (textValueOf(Config::sharedConfig().AppName()) == kHomeTwoAppName) {
    home = std::make_shared<FirstTwoViewController>();
  } else {
    home = std::make_shared<FirstPageViewController>();
  }
  if (!sideMenu_) return;
  // The home page comes in a new navigation stack that replaces the old one, so going back cannot
  // lead to the splash page.
  sideMenu_->setContentViewController(std::make_shared<ui::NavigationController>(home), true);
  sideMenu_->hideMenuViewController();
}

std::shared_ptr<ui::NavigationController> AppDelegate::contentNavigation() const {
  // Null before buildWindow has run; callers check for it.
  if (!sideMenu_) return nullptr;
  return sideMenu_->contentNavigation();
}

void AppDelegate::didReceiveLocalNotification(ui::Application&, const ui::LocalNotification& notification) {
  // The line page is opened right after the alert is shown, without waiting for its button.
  // Dismissing the alert comes back later through didDismissWithButtonIndex, which closes the
  // reminder panel.
  auto alert = ui::AlertView::make(kArrivalAlertTitle, notification.alertBody,
                                   std::weak_ptr<ui::AlertViewDelegate>(shared_from_this()), kArrivalAlertButton);
  alert->show();
  openLineDetail(notification.userInfo);
}

// A line page already on top, whatever line it shows, is left as it is.
void AppDelegate::openLineDetail(const Json& userInfo) {
  auto navigation = contentNavigation();
  if (!navigation) return;
  auto top = navigation->topViewController();
  if (top && PageClassName::of(*top) == EachBusListPageLink::kClassName) return;
  // Designated initializers must follow the order in which the link declares its fields. The
  // station and route come from the notification's own data.
  PageRegistry::shared().push(EachBusListPageLink{.ShowTitle = "",
                                                  .Showid = RecordFields::text(userInfo, "StationID"),
                                                  .title = RecordFields::text(userInfo, "RouteName"),
                                                  .RouteID = RecordFields::text(userInfo, "RouteID")},
                              navigation.get());
}

// Any button closes the reminder panel, silencing it first.
void AppDelegate::didDismissWithButtonIndex(ui::AlertView&, int) {
  if (!window_) return;
  auto panel = window_->viewWithTag(kReminderPanelTag);
  // A tag search can return the view it starts from, and the window itself must not be taken for
  // the panel and removed.
  if (!panel || panel == window_) return;
  // The panel is found by tag alone, so the cast tests whether it owns a player; without one it is
  // simply removed.
  if (auto* owner = dynamic_cast<sound::AudioPlayerOwner*>(panel.get())) {
    const auto& player = owner->audioPlayer();
    if (player && player->isPlaying()) player->stop();
  }
  panel->removeFromSuperview();
}

void AppDelegate::userInfoUpdateHandler(const Json& userInfo) {
  // Looking up keys needs a JSON object, so a notification without one is dropped.
  if (!userInfo.is_object()) return;
  // Reading a missing key from a constant JSON object is undefined, hence the test with contains
  // first.
  const Value code = userInfo.contains(platform::SharingKit::kPlatformKey)
                         ? Value(userInfo[platform::SharingKit::kPlatformKey])
                         : std::nullopt;
  // A missing user entry becomes an empty object, so the nickname lookup still has an object to
  // search.
  const Json account = userInfo.value(platform::SharingKit::kUserKey, Json::object());
  ShareAccountCache(ShareAccountCache::defaultPath())
      .updateAccount(integerValueOf(code), RecordFields::text(account, "nickname"));
}

void AppDelegate::willShowMenu(ui::SideMenuController&, ui::ViewController& menu) {
  logMenu("willShowMenuViewController", menu);
}

void AppDelegate::didShowMenu(ui::SideMenuController&, ui::ViewController& menu) {
  logMenu("didShowMenuViewController", menu);
}

void AppDelegate::willHideMenu(ui::SideMenuController&, ui::ViewController& menu) {
  logMenu("willHideMenuViewController", menu);
}

void AppDelegate::didHideMenu(ui::SideMenuController&, ui::ViewController& menu) {
  logMenu("didHideMenuViewController", menu);
}
