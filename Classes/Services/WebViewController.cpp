/*
 * Turns a page title into a document shown in a web view, in one chain: the title gives a document
 * name, the service answers with an address, and the text fetched from there is decoded and loaded
 * as HTML. viewDidLoad starts the chain, and a step that yields nothing usable ends it. The web
 * view must exist before the chain starts, because the last step uses it without a null check.
 */
#include "WebViewController.h"

#include "BusServiceUrls.h"
#include "CharterDocument.h"
#include "Console.h"
#include "HttpRequest.h"
#include "NavigationBars.h"
#include "ProgressHud.h"
#include "ui/WebView.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> WebViewController::make(const WebViewControllerLink& link) {
  return std::make_shared<WebViewController>(link.TitleStr);
}

WebViewController::WebViewController(std::string titleStr) : titleStr_(std::move(titleStr)) {}

void WebViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, titleStr_);
  setTitle(titleStr_);
  webView_ = std::make_shared<ui::WebView>(view()->bounds());
  webView_->setBackgroundColor(ui::Color::whiteColor());
  view()->addSubview(webView_);
  const std::string docName = CharterDocument::docName(titleStr_);
  // An empty name sends no request, so the page keeps its title bar and an empty web view.
  if (!docName.empty()) getdetail(docName);
}

void WebViewController::viewControllerWillBeReleased() {
  // Non-null only while loadData is at work, since loadData resets it at its end; webView_ is null
  // if the view never loaded.
  if (documentRequest_) documentRequest_->cancel();
  if (webView_) webView_->stopLoading();
}

void WebViewController::getdetail(const std::string& docName) {
  const std::string url = BusServiceUrls::Query_GetBusContractDoc(docName);
  platform::Console::output(url);
  requests_.send(PageRequests::Request(url)
                     .timeout(kAddressTimeout)
                     .expects(PageRequests::Expects::Text)
                     .blocking()
                     .showsOverlay(),
                 [this](const Json& reply) {
                   const std::string address = CharterDocument::addressOf(reply.get<std::string>());
                   platform::Console::output("response==" + address);
                   loadData(address);
                 });
}

void WebViewController::loadData(const std::string& address) {
  // A rejected address returns before the overlay is shown, so there is none to remove.
  if (!CharterDocument::isWebAddress(address)) return;
  documentRequest_ = net::HttpRequest::requestWithURL(address);
  documentRequest_->setTimeOutSeconds(kDocumentTimeout);
  ProgressHud::show(view(), ProgressHud::kWaitLabel);
  documentRequest_->startSynchronous();
  ProgressHud::remove(*view());
  const auto& done = *documentRequest_;
  // Having finished is not enough: a 404 reply also arrives complete, and only 200 to 299 counts
  // as the document.
  const bool fetched =
      done.isFinished() && !done.didFail() && done.responseStatusCode() >= 200 && done.responseStatusCode() <= 299;
  if (fetched) {
    // No base address: the document's relative links and pictures stay unresolved.
    webView_->loadHTMLString(CharterDocument::decode(done.responseData(), done.responseContentType()));
  }
  documentRequest_.reset();
}
