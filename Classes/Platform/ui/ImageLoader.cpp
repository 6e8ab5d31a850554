/*
 * Connects image views, the picture cache and HTTP requests. setImage serves a cached picture
 * directly; otherwise it shows the placeholder, records the view in waiting_ and starts a request
 * unless one for that address is running. finished and failed drop the request and clear the views
 * still waiting on its address.
 */
#include "ui/ImageLoader.h"

#include "HttpRequest.h"
#include "ui/ImageCache.h"
#include "ui/ImageView.h"

namespace ui {

ImageLoader& ImageLoader::shared() {
  static ImageLoader loader;
  return loader;
}

bool ImageLoader::isRemoteAddress(const std::string& text) {
  return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

void ImageLoader::setImage(const std::shared_ptr<ImageView>& view, const std::string& url, const Image& placeholder) {
  if (!view) return;
  // Done even when the cache answers below, or an earlier request could overwrite the new picture.
  waiting_.erase(view.get());
  if (auto cached = ImageCache::shared().imageForUrl(url)) {
    view->setImage(*cached);
    return;
  }
  view->setImage(placeholder);
  if (!isRemoteAddress(url)) return;
  waiting_[view.get()] = Waiting{view, url};
  // The view joins the request already running for this address.
  if (requests_.count(url)) return;
  auto request = net::HttpRequest::requestWithURL(url);
  request->setTimeOutSeconds(kTimeoutSeconds);
  request->setDidFinish([this, url](net::HttpRequest& done) { finished(url, done); });
  request->setDidFail([this, url](net::HttpRequest&) { failed(url); });
  requests_[url] = request;
  request->startAsynchronous();
}

void ImageLoader::cancel(const ImageView& view) { waiting_.erase(&view); }

void ImageLoader::cancelAll() {
  // Moved out first, so a callback run by cancel that erases from requests_ cannot disturb the
  // loop below.
  auto requests = std::move(requests_);
  requests_.clear();
  waiting_.clear();
  for (auto& [url, request] : requests) request->cancel();
}

void ImageLoader::finished(const std::string& url, net::HttpRequest& request) {
  // Keeps the request alive while its callback runs.
  auto keep = requests_[url];
  requests_.erase(url);
  std::optional<Image> image;
  // Other status codes leave image empty, so the waiting views keep their placeholder.
  if (request.responseStatusCode() == 200) image = ImageCache::shared().store(url, request.responseData());
  for (auto entry = waiting_.begin(); entry != waiting_.end();) {
    if (entry->second.url != url) {
      ++entry;
      continue;
    }
    // The entry is removed whether or not its view still exists.
    if (auto view = entry->second.view.lock(); view && image) view->setImage(*image);
    entry = waiting_.erase(entry);
  }
}

void ImageLoader::failed(const std::string& url) {
  auto keep = requests_[url];
  requests_.erase(url);
  for (auto entry = waiting_.begin(); entry != waiting_.end();) {
    entry = entry->second.url == url ? waiting_.erase(entry) : std::next(entry);
  }
}

}  // namespace ui
