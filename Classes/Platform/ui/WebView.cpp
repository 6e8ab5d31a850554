/*
 * Runs a web page's life from load to tap. A load begins by taking a new number, gets its HTML
 * from the caller or from a fetch, builds the document with the picture loader, and finishes when
 * no picture is still being fetched. Each arriving picture lays the document out again, and the
 * last one ends the load. Callbacks and delegate reports carry the number of their load and are
 * dropped once it has changed.
 */
#include "ui/WebView.h"

#include "HttpRequest.h"
#include "RunLoop.h"
#include "ui/Application.h"
#include "ui/ImageLoader.h"
#include "ui/ScrollView.h"
#include "ui/WebDocument.h"
#include "ui/WebDocumentView.h"
#include "ui/WebPictureLoader.h"

#include <cmath>

namespace ui {

namespace {

constexpr const char* kUnreachableText = "无法连接到服务器。";

std::string statusText(int status) { return "服务器返回错误（HTTP " + std::to_string(status) + "）。"; }

}  // namespace

WebView::WebView() { build(); }

WebView::WebView(Rect frame) : View(frame) { build(); }

WebView::~WebView() {
  // The fetch's callbacks hold a bare pointer to this view, so the fetch must not outlive it.
  if (fetch_) fetch_->cancel();
}

void WebView::build() {
  pictures_ = std::make_unique<WebPictureLoader>([this] { pictureArrived(); });
  scrollView_ = std::make_shared<ScrollView>(bounds());
  scrollView_->setBackgroundColor(Color::clearColor());
  documentView_ = std::make_shared<WebDocumentView>([this](const std::string& url) { linkTapped(url); });
  scrollView_->addSubview(documentView_);
  addSubview(scrollView_);
}

void WebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
  beginLoad(baseURL);
  showDocument(html, baseURL);
  // With every picture cached, missing or absent, no arrival will come to end the load, so it ends
  // here; otherwise pictureArrived() does it.
  if (!pictures_->isFetching()) finishLoad();
}

void WebView::loadRequest(const std::string& url) {
  beginLoad(url);
  // Taken after beginLoad() has raised the number, so the callbacks below match this load and no
  // earlier one.
  const unsigned load = loadNumber_;
  fetch_ = net::HttpRequest::requestWithURL(url);
  fetch_->setTimeOutSeconds(kTimeoutSeconds);
  fetch_->setDidFinish([this, load](net::HttpRequest& done) {
    if (load == loadNumber_) fetchFinished(done);
  });
  fetch_->setDidFail([this, load, url](net::HttpRequest&) {
    if (load == loadNumber_) failLoad({kUnreachableText, url});
  });
  fetch_->startAsynchronous();
}

void WebView::stopLoading() {
  // A new number also drops reports already posted for the stopped load.
  ++loadNumber_;
  loading_ = false;
  if (fetch_) fetch_->cancel();
  fetch_.reset();
}

void WebView::setScalesPageToFit(bool scales) {
  if (scalesPageToFit_ == scales) return;
  scalesPageToFit_ = scales;
  relayout();
}

std::string WebView::linkAtPoint(Point point) const {
  const Point inDocument = convertPointToView(point, documentView_.get());
  return documentView_->linkAtPoint(inDocument);
}

std::string WebView::documentText() const { return document_ ? document_->text() : std::string{}; }

void WebView::setFrame(Rect frame) {
  View::setFrame(frame);
  scrollView_->setFrame(bounds());
  relayout();
}

void WebView::layoutSubviews() {
  // Lays the document out only when the size or place has changed, not at every layout pass.
  if (scrollView_->frame() != bounds()) {
    scrollView_->setFrame(bounds());
    relayout();
  }
}

void WebView::beginLoad(const std::string& url) {
  // Raised before the cancel, so that a callback the cancel might set off already counts as
  // outdated.
  ++loadNumber_;
  if (fetch_) fetch_->cancel();
  fetch_.reset();
  loading_ = true;
  currentURL_ = url;
  report([](WebViewDelegate& delegate, WebView& view) { delegate.webViewDidStartLoad(view); });
}

void WebView::finishLoad() {
  loading_ = false;
  fetch_.reset();
  report([](WebViewDelegate& delegate, WebView& view) { delegate.webViewDidFinishLoad(view); });
}

void WebView::failLoad(WebViewError error) {
  loading_ = false;
  fetch_.reset();
  report([error](WebViewDelegate& delegate, WebView& view) { delegate.webViewDidFailLoad(view, error); });
}

// Every report waits for the run loop, so a delegate never hears of a load
// inside the call that started it; a report of a load replaced meanwhile is dropped.
void WebView::report(std::function<void(WebViewDelegate&, WebView&)> news) {
  std::weak_ptr<View> weak = weak_from_this();
  const unsigned load = loadNumber_;
  platform::RunLoop::main().post([weak, load, news = std::move(news)] {
    // The delegate is looked up at delivery, so one set after the load began still hears of it,
    // and a view that is gone reports nothing.
    auto view = std::static_pointer_cast<WebView>(weak.lock());
    if (!view || view->loadNumber_ != load) return;
    if (auto delegate = view->delegate()) news(*delegate, *view);
  });
}

void WebView::fetchFinished(net::HttpRequest& request) {
  // Cleared before the document is shown, because pictureArrived() takes a fetch_ still set as a
  // page yet to come.
  fetch_.reset();
  if (request.responseStatusCode() != 200) {
    failLoad({statusText(request.responseStatusCode()), request.url()});
    return;
  }
  showDocument(request.responseString(), request.url());
  if (!pictures_->isFetching()) finishLoad();
}

void WebView::showDocument(const std::string& html, const std::string& baseURL) {
  // Emptied before the new document gets the loader; afterwards it would throw away pictures the
  // document had already asked for.
  pictures_->reset();
  document_ = std::make_shared<WebDocument>(html, baseURL, *pictures_);
  scrollView_->setContentOffset({0, 0});
  relayout();
}

void WebView::relayout() {
  if (!document_) return;
  const Size viewport = bounds().size;
  const Size size = document_->layout(viewport);
  // Only ever shrinks: a document of 640 x 1001 in a view 320 wide gets scale 0.5 and is shown at
  // 320 x 501, heights being rounded up. A narrower document keeps scale 1.
  const double scale = scalesPageToFit_ && size.width > viewport.width && size.width > 0 ? viewport.width / size.width : 1;
  const Size shown{std::ceil(size.width * scale), std::ceil(size.height * scale)};
  documentView_->setFrame({{0, 0}, shown});
  documentView_->setDocument(document_, scale);
  scrollView_->setContentSize(shown);
}

void WebView::pictureArrived() {
  relayout();
  // While a new page is being fetched, pictures of the old one may still arrive; they redraw it
  // but must not finish the new load.
  if (loading_ && !fetch_ && !pictures_->isFetching()) finishLoad();
}

void WebView::linkTapped(const std::string& url) {
  // A link within the page scrolls without asking the delegate, and an unknown anchor does
  // nothing.
  if (url.starts_with("#")) {
    if (auto top = document_ ? document_->anchorTop(url) : std::nullopt) {
      // The anchor's top is in document units: 900 at scale 0.5 becomes 450, and with a largest
      // offset of 300 the page stops at 300.
      const double y = std::min(*top * documentView_->scale(), scrollView_->maximumContentOffset().y);
      scrollView_->setContentOffset({0, std::max(0.0, y)});
    }
    return;
  }
  auto delegate = this->delegate();
  if (delegate && !delegate->webViewShouldStartLoad(*this, url, WebViewNavigationType::LinkClicked)) return;
  if (ImageLoader::isRemoteAddress(url)) {
    loadRequest(url);
  } else {
    Application::shared().openURL(url);
  }
}

}  // namespace ui
