/*
 * Shows one address in a web view and keeps a spinner over it until the load ends either way. make
 * hands over the link's values first, viewDidLoad then builds the views and starts the load, and
 * the delegate calls in the header take the spinner away.
 */
#include "CustomDetailPage.h"

#include "NavigationBars.h"
#include "ProgressHud.h"
#include "ui/ActivityIndicator.h"
#include "ui/WebView.h"
#include "ui/Window.h"

namespace {

// The status bar and the title bar.
constexpr double kBarsHeight = 64;

}  // namespace

std::shared_ptr<ui::ViewController> CustomDetailPage::make(const CustomDetailPageLink& link) {
  auto page = std::make_shared<CustomDetailPage>();
  page->setUrlStr(link.urlStr);
  page->setNavTitle(link.navTitle);
  return page;
}

void CustomDetailPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);

  webView_ = std::make_shared<ui::WebView>(
      ui::Rect{0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - kBarsHeight});
  webView_->setScalesPageToFit(true);
  webView_->setBackgroundColor(ui::Color::clearColor());
  webView_->setDelegate(weakSelf(static_cast<ui::WebViewDelegate*>(this)));
  view()->addSubview(webView_);

  auto spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::Gray);
  // The tag marks the spinner for ProgressHud, so the page keeps no pointer to it.
  spinner->setTag(ProgressHud::kTag);
  spinner->setCenter({kSpinnerX, kSpinnerY});
  view()->addSubview(spinner);
  spinner->startAnimating();

  // Loading starts last, when the delegate and the spinner are already in place for its outcome.
  webView_->loadRequest(urlStr_);
}

void CustomDetailPage::viewControllerWillBeReleased() {
  // webView_ is null when the page is released before its view was loaded.
  if (webView_) webView_->stopLoading();
}

void CustomDetailPage::removeSpinner() {
  ProgressHud::remove(*view());
}
