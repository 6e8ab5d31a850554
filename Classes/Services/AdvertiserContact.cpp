/*
 * Carries out an ad's two actions for whichever page shows it. Calling waits for the alert's
 * confirm button, while routing decides at once and returns whether the click counts.
 */
#include "AdvertiserContact.h"

#include "AppDelegate.h"
#include "CoordinateText.h"
#include "DemoPoiObject.h"
#include "PageRegistry.h"
#include "PublicMethodViews.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "ui/Window.h"

namespace {

// A side menu gives its content stack; any other kind of page, or null, gives null.
std::shared_ptr<ui::NavigationController> navigationIn(const std::shared_ptr<ui::ViewController>& page) {
  if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(page)) return navigation;
  if (auto container = std::dynamic_pointer_cast<ui::SideMenuController>(page)) {
    return container->contentNavigation();
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<ui::AlertView> AdvertiserContact::askToCall(const AdRecord& ad, std::function<void()> confirmed) {
  auto alert = ui::AlertView::make(kCallTitle, kCallMessage, {}, kCancel);
  // The number is copied because the rider answers after this call has returned, when the ad may
  // no longer exist.
  const std::string tel = ad.tel;
  alert->addButton(kConfirm, [tel, confirmed = std::move(confirmed)] {
    if (!tel.empty()) ui::Application::shared().openURL("tel://" + tel);
    if (confirmed) confirmed();
  });
  alert->show();
  return alert;
}

bool AdvertiserContact::routeTo(const AdRecord& ad) {
  // Checked before the rider's position, so an ad lacking either coordinate counts as a click even
  // when that position is unknown.
  if (ad.longitude.empty() || ad.latitude.empty()) return true;
  const Coordinate2D position = DemoPoiObject::sharedDemoPoiObject().nowlocation();
  auto navigation = mainNavigation();
  // A longitude of exactly 0 is taken as no known position; the latitude is not looked at.
  if (position.longitude == 0) {
    if (navigation) {
      PublicMethod::setAlertInfo(kNoPositionToast, *navigation->view());
    } else if (auto window = ui::Application::shared().keyWindow()) {
      PublicMethod::setAlertInfo(kNoPositionToast, *window);
    }
    return false;
  }
  PageRegistry::shared().push(routeLink(ad, position), navigation.get());
  return true;
}

BusroutesPageLink AdvertiserContact::routeLink(const AdRecord& ad, Coordinate2D from) {
  return BusroutesPageLink{
      .BeginPoint = from,
      .BeginPointName = kMyPosition,
      .OverPoint = CoordinateText::pointOf(ad.longitude, ad.latitude),
      .OverPointName = ad.title,
  };
}

std::shared_ptr<ui::NavigationController> AdvertiserContact::mainNavigation() {
  if (auto delegate = AppDelegate::shared(); delegate && delegate->sideMenu()) {
    // A side menu without a navigation stack does not end the search; the key window's root page
    // is tried next.
    if (auto navigation = navigationIn(delegate->sideMenu())) return navigation;
  }
  auto window = ui::Application::shared().keyWindow();
  return window ? navigationIn(window->rootViewController()) : nullptr;
}
