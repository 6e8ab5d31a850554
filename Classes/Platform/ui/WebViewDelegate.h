#pragma once

#include "ui/WebViewError.h"

#include <string>

namespace ui {

class WebView;

// What made a web view go to an address.
enum class WebViewNavigationType { LinkClicked, Other };

// News of a web view's loading, always delivered on the main run loop, never
// from inside the call that started the load.
class WebViewDelegate {
 public:
  virtual ~WebViewDelegate() = default;
  // Asked before a tapped link is followed. Refusing keeps the page as it
  // is: the delegate handles the address itself.
  virtual bool webViewShouldStartLoad(WebView&, const std::string& /*url*/, WebViewNavigationType) { return true; }
  virtual void webViewDidStartLoad(WebView&) {}
  // The document and its pictures have arrived (a picture that failed
  // counts as arrived: it is left out).
  virtual void webViewDidFinishLoad(WebView&) {}
  virtual void webViewDidFailLoad(WebView&, const WebViewError&) {}
};

}  // namespace ui
