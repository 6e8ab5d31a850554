#pragma once

#include "ui/Image.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace net {
class HttpRequest;
}

namespace ui {

class ImageView;

// Puts pictures from http(s) addresses into image views: the placeholder at
// once, then the picture when it has come (from the cache, else fetched once
// for all the views waiting on the same address). Failures are silent: the
// placeholder stays. An image view that was given another address since, or
// is gone, is left alone.
class ImageLoader {
 public:
  static constexpr double kTimeoutSeconds = 30;

  static ImageLoader& shared();
  static bool isRemoteAddress(const std::string& text);

  void setImage(const std::shared_ptr<ImageView>& view, const std::string& url, const Image& placeholder = {});
  // Forgets the view's address, so that a picture arriving later is not put in it.
  void cancel(const ImageView& view);
  std::size_t pendingRequests() const { return requests_.size(); }
  // Cancels every request and forgets every waiting view (a fresh start).
  void cancelAll();

 private:
  struct Waiting {
    std::weak_ptr<ImageView> view;
    std::string url;
  };
  void finished(const std::string& url, net::HttpRequest& request);
  void failed(const std::string& url);

  std::map<std::string, std::shared_ptr<net::HttpRequest>> requests_;
  // What each waiting view asked for last.
  std::map<const ImageView*, Waiting> waiting_;
};

}  // namespace ui
