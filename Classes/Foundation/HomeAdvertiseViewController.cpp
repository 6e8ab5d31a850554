#include "HomeAdvertiseViewController.h"

#include "AdListRecord.h"
#include "AdServiceUrls.h"
#include "AppDelegate.h"
#include "NavigationBars.h"
#include "PublicMethod.h"
#include "RunLoop.h"
#include "ui/Button.h"
#include "ui/ImageLoader.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

void HomeAdvertiseViewController::viewDidLoad() {
  NavigationBars::setNavTitleBar(*this, kTitle);
  buildViews();
  isStartAD_ = true;
  scheduleHandOver(kHandOverDelay);
}

void HomeAdvertiseViewController::buildViews() {
  const ui::Rect screen = ui::Window::screenBounds();
  ivAdvertise_ = std::make_shared<ui::ImageView>(ui::Image::named("splash_picture"));
  ivAdvertise_->setFrame(screen);
  view()->addSubview(ivAdvertise_);
  ivLogo_ = std::make_shared<ui::ImageView>(ui::Image::named("AppLogo"));
  ivLogo_->setFrame({(screen.width() - kLogoSide) / 2, kLogoTop, kLogoSide, kLogoSide});
  view()->addSubview(ivLogo_);
  // The page's own back button; nothing shows it, so it stays out of sight.
  btBack_ = std::make_shared<ui::Button>(ui::Rect{0, 20, 44, 44});
  btBack_->setHidden(true);
  btBack_->addTarget(weakSelf(this), &HomeAdvertiseViewController::btBack_OnTouchUpInside);
  view()->addSubview(btBack_);
}

void HomeAdvertiseViewController::viewWillAppear(bool) {
  if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
}

void HomeAdvertiseViewController::viewWillDisappear(bool) {
  if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
}

void HomeAdvertiseViewController::scheduleHandOver(double seconds) {
  auto weak = weakSelf(this);
  platform::RunLoop::main().after(seconds, [weak] {
    if (auto page = weak.lock()) page->goMainWindow();
  });
}

// The flag drops before the home page is installed: installing it releases
// this page, and a second call on the way must find the hand-over done.
void HomeAdvertiseViewController::goMainWindow() {
  if (!isStartAD_) return;
  isStartAD_ = false;
  if (auto delegate = AppDelegate::shared()) delegate->toFirst();
}

// Going back never opens the container's left menu: the rider pulls that
// menu out from the edge of the home page only.
void HomeAdvertiseViewController::btBack_OnTouchUpInside() {
  if (auto navigation = navigationController()) navigation->popViewController(true);
}

void HomeAdvertiseViewController::refresh() {
  requests_.cancelAll();
  getInfoList();
}

void HomeAdvertiseViewController::getInfoList() {
  requests_.send(PageRequests::Request(AdServiceUrls::getHomePage())
                     .timeout(kAdTimeout)
                     .expects(PageRequests::Expects::Object),
                 [this](const Json& reply) { requestFinished(reply); }, [this] { requestFailed(); });
}

void HomeAdvertiseViewController::requestFinished(const Json& reply) {
  const AdListRecord ads = AdListRecord::fromReply(reply);
  if (ads.success) {
    aryData_ = ads.data;
    if (!aryData_.empty()) showAdPicture(aryData_.front().imgurl);
  }
  if (isStartAD_) scheduleHandOver(kAfterAdReplyDelay);
}

// A picture is shown only while none was remembered; the address is
// remembered either way.
void HomeAdvertiseViewController::showAdPicture(const std::string& imageUrl) {
  const std::string remembered = textValueOf(PublicMethod::getObjectForKey(kAdPictureKey));
  if (remembered.empty()) {
    ui::ImageLoader::shared().setImage(ivAdvertise_, imageUrl);
    if (isStartAD_) scheduleHandOver(kAfterAdPictureDelay);
  }
  PublicMethod::setObject(Json(imageUrl), kAdPictureKey);
}

void HomeAdvertiseViewController::requestFailed() {
  if (isStartAD_) scheduleHandOver(kAfterAdFailureDelay);
}
