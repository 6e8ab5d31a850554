#pragma once

#include "ui/Image.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace net {
class HttpRequest;
}

namespace ui {

// The pictures of one web document: each address is taken from the image
// cache or fetched once; a picture that cannot be had (no http address, a
// failed fetch, bytes that are not a picture) is remembered as missing and
// not asked for again. Every fetch that ends, well or not, is announced.
class WebPictureLoader {
 public:
  static constexpr double kTimeoutSeconds = 30;
  using Arrival = std::function<void()>;

  explicit WebPictureLoader(Arrival arrival);
  ~WebPictureLoader();
  WebPictureLoader(const WebPictureLoader&) = delete;
  WebPictureLoader& operator=(const WebPictureLoader&) = delete;

  // Makes the picture at the address available: at once when it is cached,
  // else after its fetch.
  void request(const std::string& url);
  // The picture, when it is here.
  const Image* picture(const std::string& url) const;
  bool isFetching() const { return !fetches_.empty(); }
  // Stops every fetch (nothing is announced) and forgets every picture.
  void reset();

 private:
  void fetched(const std::string& url, net::HttpRequest& request);
  void missed(const std::string& url);

  Arrival arrival_;
  std::map<std::string, Image> pictures_;
  std::set<std::string> missing_;
  std::map<std::string, std::shared_ptr<net::HttpRequest>> fetches_;
};

}  // namespace ui
