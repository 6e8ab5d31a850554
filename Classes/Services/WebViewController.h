#pragma once

#include <memory>
#include <string>

#include "FramedPage.h"
#include "PageLinks.h"
#include "PageRequests.h"

namespace net {
class HttpRequest;
}
namespace ui {
class WebView;
}

// A charter-bus document ("业务简介", "班车特点" or "联系方式", chosen by the
// page's title): the page asks the service where the document lies, then
// fetches it (both waiting for their replies, each within its time-out) and
// shows it in a web view. Anything that goes wrong leaves the page blank.
class WebViewController : public FramedPage {
 public:
  static constexpr double kAddressTimeout = 60;
  static constexpr double kDocumentTimeout = 30;

  static std::shared_ptr<ui::ViewController> make(const WebViewControllerLink& link);

  explicit WebViewController(std::string titleStr);

  const std::string& titleStr() const { return titleStr_; }
  const std::shared_ptr<ui::WebView>& aWebview() const { return webView_; }

 protected:
  void viewDidLoad() override;
  void viewControllerWillBeReleased() override;

 private:
  void getdetail(const std::string& docName);
  void loadData(const std::string& address);

  std::string titleStr_;
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  std::shared_ptr<net::HttpRequest> documentRequest_;
  std::shared_ptr<ui::WebView> webView_;
};
