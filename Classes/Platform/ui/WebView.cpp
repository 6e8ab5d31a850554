#include "ui/WebView.h"

#include "ui/ScrollView.h"

namespace ui {

WebView::WebView() { build(); }

WebView::WebView(Rect frame) : View(frame) { build(); }

WebView::~WebView() = default;

void WebView::build() {
  scrollView_ = std::make_shared<ScrollView>(bounds());
  addSubview(scrollView_);
}

void WebView::loadHTMLString(const std::string&, const std::string& baseURL) { currentURL_ = baseURL; }

void WebView::loadRequest(const std::string& url) { currentURL_ = url; }

void WebView::stopLoading() {}

bool WebView::isLoading() const { return false; }

void WebView::setScalesPageToFit(bool scales) { scalesPageToFit_ = scales; }

std::string WebView::linkAtPoint(Point) const { return {}; }

std::string WebView::documentText() const { return {}; }

void WebView::setFrame(Rect frame) {
  View::setFrame(frame);
  scrollView_->setFrame(bounds());
}

void WebView::layoutSubviews() {}

}  // namespace ui
