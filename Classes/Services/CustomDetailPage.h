#pragma once

#include <memory>
#include <string>

#include "FramedPage.h"
#include "PageLinks.h"
#include "ui/WebViewDelegate.h"

namespace ui {
class WebView;
}

// The web page: one address in a full-page web view under the fixed title
// "法律声明", with a spinner until the page has loaded or failed. A page
// that cannot be loaded only stops the spinner.
class CustomDetailPage : public FramedPage, public ui::WebViewDelegate {
 public:
  static constexpr const char* kTitle = "法律声明";
  static constexpr double kSpinnerX = 160;
  static constexpr double kSpinnerY = 208;

  static std::shared_ptr<ui::ViewController> make(const CustomDetailPageLink& link);

  CustomDetailPage() = default;

  // Set before the page loads.
  void setUrlStr(std::string url) { urlStr_ = std::move(url); }
  const std::string& urlStr() const { return urlStr_; }
  // Kept only: the bar always reads kTitle.
  void setNavTitle(std::string title) { navTitle_ = std::move(title); }
  const std::string& navTitle() const { return navTitle_; }
  const std::shared_ptr<ui::WebView>& webView() const { return webView_; }

  // ui::WebViewDelegate
  void webViewDidFinishLoad(ui::WebView&) override { removeSpinner(); }
  void webViewDidFailLoad(ui::WebView&, const ui::WebViewError&) override { removeSpinner(); }

  // The older image bar's back button pops the page too.
  void buttonPressed(ui::Button&) override { goBack(); }

 protected:
  void viewDidLoad() override;
  void viewControllerWillBeReleased() override;

 private:
  void removeSpinner();

  std::string urlStr_;
  std::string navTitle_;
  std::shared_ptr<ui::WebView> webView_;
};
