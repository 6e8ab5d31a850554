#pragma once

#include <memory>
#include <string>
#include <utility>

#include "FramedPage.h"
#include "NewsRecord.h"
#include "Value.h"
#include "ui/WebViewDelegate.h"

namespace ui {
class ActivityIndicator;
class Label;
class ScrollView;
class TextView;
class WebView;
}  // namespace ui

// One news item or notice: its title above its body. The body is the
// item's HTML in a web view when it has usable HTML, else its plain text,
// indented, with web links made tappable. The detail pager shows one per
// page and keeps it while the page is in view, so the web view's loading
// reaches it: a spinner turns while the body loads, and a body that cannot
// be shown says why in an alert.
class ZiXunDetail : public FramedPage, public ui::WebViewDelegate {
 public:
  static constexpr int kTitleTag = 1111;
  static constexpr double kBarsHeight = 64;
  static constexpr double kTitleFontSize = 15;
  static constexpr double kBodyFontSize = 14;
  static constexpr double kSpinnerSide = 32;
  static constexpr const char* kIndent = "      ";

  void setContentDict(NewsRecord item) { contentDict_ = std::move(item); }
  const NewsRecord& contentDict() const { return contentDict_; }

  // The plain body: the indent, then the content without the blank space
  // around it.
  static std::string plainBody(const std::string& content);

  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  // Exactly one of the two is made.
  const std::shared_ptr<ui::WebView>& webView() const { return webView_; }
  const std::shared_ptr<ui::TextView>& textView() const { return textView_; }
  const std::shared_ptr<ui::ActivityIndicator>& spinner() const { return spinner_; }

  // ui::WebViewDelegate
  void webViewDidStartLoad(ui::WebView&) override;
  void webViewDidFinishLoad(ui::WebView&) override;
  void webViewDidFailLoad(ui::WebView&, const ui::WebViewError& error) override;

 protected:
  void viewDidLoad() override;

 private:
  double addTitle();
  void addWebBody(ui::Rect frame, const std::string& html);
  void addTextBody(ui::Rect frame, const std::string& content);

  NewsRecord contentDict_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::WebView> webView_;
  std::shared_ptr<ui::TextView> textView_;
  std::shared_ptr<ui::ActivityIndicator> spinner_;
};
