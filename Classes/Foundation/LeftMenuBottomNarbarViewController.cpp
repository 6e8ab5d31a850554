/*
 * Builds the bar with its version and home buttons and acts on their presses. The version button
 * reads the stored check result and raises one of two alerts; the alert answers through
 * clickedButtonAtIndex, and a confirmed download goes on to banben. The object keeps no copy of
 * the check's result, so each press reads the store again. The home button works on the
 * container's content stack instead.
 */
#include "LeftMenuBottomNarbarViewController.h"

#include "BundleInfo.h"
#include "Console.h"
#include "HomeAdvertiseViewController.h"
#include "PublicMethod.h"
#include "StartupRequests.h"
#include "VersionInfo.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"

namespace {

// A missing value, one that is not a string, or any text but "YES" counts as not the latest, so
// the download is offered.
bool versionIsLatest() {
  const Value stored = PublicMethod::getObjectForKey(StartupRequests::kVersionKey);
  return stored && stored->is_string() && stored->get<std::string>() == "YES";
}

}  // namespace

void LeftMenuBottomNarbarViewController::loadView() {
  auto bar = std::make_shared<ui::View>(ui::Rect{0, 0, kWidth, kHeight});
  bar->setBackgroundColor(ui::Color::clearColor());
  setView(bar);
}

void LeftMenuBottomNarbarViewController::viewDidLoad() {
  const ui::Rect area = view()->bounds();
  btnVersion_ = std::make_shared<ui::Button>(ui::Rect{0, 0, kVersionButtonWidth, area.height()});
  btnVersion_->setTag(kVersionButtonTag);
  btnVersion_->setTitle("V " + BundleInfo::CFBundleShortVersionString());
  btnVersion_->setTitleColor(ui::Color::whiteColor());
  btnVersion_->setTitleColor(ui::Color::lightGrayColor(), ui::ControlStateHighlighted);
  btnVersion_->setContentAlignment(ui::TextAlignment::Left);
  btnVersion_->addTarget(weakSelf(this), &LeftMenuBottomNarbarViewController::btnVersion);
  view()->addSubview(btnVersion_);

  // At load the bar is 220 wide, so this button starts at 176, clear of the version button's end
  // at 140.
  btnHome_ =
      std::make_shared<ui::Button>(ui::Rect{area.width() - kHomeButtonWidth, 0, kHomeButtonWidth, area.height()});
  btnHome_->setTag(kHomeButtonTag);
  btnHome_->setImage(ui::Image::named("iconhome"));
  btnHome_->addTarget(weakSelf(this), &LeftMenuBottomNarbarViewController::btnleftmenunar);
  view()->addSubview(btnHome_);
}

// The splash page sees to the rest: it hands over to a new home page.
void LeftMenuBottomNarbarViewController::btnleftmenunar() {
  auto container = sideMenuViewController();
  if (!container) return;
  if (auto navigation = container->contentNavigation()) {
    auto splash = std::make_shared<HomeAdvertiseViewController>();
    // The splash raises this flag again in viewDidLoad, where it also schedules its hand-over.
    splash->setIsStartAD(false);
    navigation->pushViewController(splash, true);
  }
  container->hideMenuViewController();
}

void LeftMenuBottomNarbarViewController::btnVersion() {
  const std::string version = BundleInfo::CFBundleShortVersionString();
  platform::Console::log("version:" + version);
  // The cast picks the alert-delegate base of the two this class has; the weak pointer does not
  // keep the bar alive.
  std::weak_ptr<ui::AlertViewDelegate> delegate = weakSelf(static_cast<ui::AlertViewDelegate*>(this));
  if (versionIsLatest()) {
    ui::AlertView::make(kAlertTitle, kLatestMessage + version, delegate, kCloseButton)->show();
    closeMenu();
    return;
  }
  ui::AlertView::make(kAlertTitle, kDownloadMessage, delegate, kCancelButton, {kConfirmButton})->show();
}

void LeftMenuBottomNarbarViewController::clickedButtonAtIndex(ui::AlertView&, int index) {
  // Both alerts answer here, and an index other than 1 does nothing.
  if (index == kConfirmIndex) banben();
}

// With no offer stored there is no address: nothing opens, nothing is said.
void LeftMenuBottomNarbarViewController::banben() {
  const std::optional<VersionInfo> offer =
      VersionInfo::fromReply(PublicMethod::getObjectForKey(StartupRequests::kVersionInfoKey));
  if (!offer || offer->UrlStr.empty()) return;
  ui::Application::shared().openURL(offer->UrlStr);
}

void LeftMenuBottomNarbarViewController::closeMenu() {
  if (auto container = sideMenuViewController()) container->hideMenuViewController();
}
