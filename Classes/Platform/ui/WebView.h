#pragma once

#include "ui/View.h"
#include "ui/WebViewDelegate.h"

#include <functional>
#include <memory>
#include <string>

namespace net {
class HttpRequest;
}

namespace ui {

class ScrollView;
class WebDocument;
class WebDocumentView;
class WebPictureLoader;

// Shows an HTML document (CSS, pictures, links) laid out by the HTML engine
// and drawn with cairo and pango, in a scroll view of its own. It loads an
// HTML text or fetches an address through the HTTP client; start, finish and
// failure reach the delegate on the run loop. A tapped link is offered to
// the delegate: web addresses then load in the view, other addresses
// (telephone, mail) go to the application's URL opening.
class WebView : public View {
 public:
  static constexpr double kTimeoutSeconds = 30;

  WebView();
  explicit WebView(Rect frame);
  ~WebView() override;

  void setDelegate(std::weak_ptr<WebViewDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<WebViewDelegate> delegate() const { return delegate_.lock(); }

  // Shows the HTML text; relative addresses in it (pictures, links) resolve
  // against the base address, which may be empty.
  void loadHTMLString(const std::string& html, const std::string& baseURL = {});
  // Fetches the address and shows the page it returns. An address that
  // cannot be fetched, a status other than 200 or a reply that is not
  // text fails the load; whatever was shown before stays.
  void loadRequest(const std::string& url);
  // Stops a fetch under way (no failure is reported) and the pictures' fetches.
  void stopLoading();
  bool isLoading() const { return loading_; }
  // The address of the page shown or being loaded (the base address of an HTML text).
  const std::string& currentURL() const { return currentURL_; }

  // Scaled to fit, a document wider than the view is drawn smaller so that
  // its whole width shows; otherwise it scrolls sideways.
  bool scalesPageToFit() const { return scalesPageToFit_; }
  void setScalesPageToFit(bool scales);

  const std::shared_ptr<ScrollView>& scrollView() const { return scrollView_; }
  // The address of the link under the point (in this view's coordinates),
  // or empty.
  std::string linkAtPoint(Point point) const;
  // The document's text as shown, for the driver and the tree dump.
  std::string documentText() const;

  void setFrame(Rect frame) override;
  void layoutSubviews() override;
  std::string className() const override { return "WebView"; }
  std::string displayedText() const override { return documentText(); }

 private:
  void build();
  void beginLoad(const std::string& url);
  void finishLoad();
  void failLoad(WebViewError error);
  void report(std::function<void(WebViewDelegate&, WebView&)> news);
  void fetchFinished(net::HttpRequest& request);
  void showDocument(const std::string& html, const std::string& baseURL);
  void relayout();
  void pictureArrived();
  void linkTapped(const std::string& url);

  std::weak_ptr<WebViewDelegate> delegate_;
  std::shared_ptr<ScrollView> scrollView_;
  std::shared_ptr<WebDocumentView> documentView_;
  std::unique_ptr<WebPictureLoader> pictures_;
  std::shared_ptr<WebDocument> document_;
  std::shared_ptr<net::HttpRequest> fetch_;
  std::string currentURL_;
  bool scalesPageToFit_ = false;
  bool loading_ = false;
  // Counts loads, so that news of a load that was replaced is dropped.
  unsigned loadNumber_ = 0;
};

}  // namespace ui
