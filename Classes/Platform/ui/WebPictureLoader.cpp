/*
 * Gathers a document's pictures by address. An address is held in one place at a time: request()
 * files it as here, missing or being fetched, and the end of its fetch moves it from the last
 * group to one of the others, then calls the arrival callback.
 */
#include "ui/WebPictureLoader.h"

#include "HttpRequest.h"
#include "ui/ImageCache.h"
#include "ui/ImageLoader.h"

namespace ui {

WebPictureLoader::WebPictureLoader(Arrival arrival) : arrival_(std::move(arrival)) {}

WebPictureLoader::~WebPictureLoader() { reset(); }

void WebPictureLoader::request(const std::string& url) {
  if (url.empty() || pictures_.count(url) || missing_.count(url) || fetches_.count(url)) return;
  if (auto cached = ImageCache::shared().imageForUrl(url)) {
    pictures_[url] = *cached;
    return;
  }
  if (!ImageLoader::isRemoteAddress(url)) {
    missing_.insert(url);
    return;
  }
  auto fetch = net::HttpRequest::requestWithURL(url);
  fetch->setTimeOutSeconds(kTimeoutSeconds);
  fetch->setDidFinish([this, url](net::HttpRequest& done) { fetched(url, done); });
  fetch->setDidFail([this, url](net::HttpRequest&) { missed(url); });
  // Recorded before the start, so that a fetch ending at once finds its entry to erase.
  fetches_[url] = fetch;
  fetch->startAsynchronous();
}

const Image* WebPictureLoader::picture(const std::string& url) const {
  auto found = pictures_.find(url);
  return found == pictures_.end() ? nullptr : &found->second;
}

void WebPictureLoader::reset() {
  // Moved out first, so that nothing cancel() sets off can change the map being walked.
  auto fetches = std::move(fetches_);
  fetches_.clear();
  for (auto& [url, fetch] : fetches) fetch->cancel();
  pictures_.clear();
  missing_.clear();
}

void WebPictureLoader::fetched(const std::string& url, net::HttpRequest& request) {
  std::optional<Image> image;
  if (request.responseStatusCode() == 200) image = ImageCache::shared().store(url, request.responseData());
  if (!image) {
    missed(url);
    return;
  }
  // Keeps the request alive while its callback runs.
  auto keep = fetches_[url];
  // Erased before the announcement, so that the listener sees isFetching() turn false with the
  // last picture.
  fetches_.erase(url);
  pictures_[url] = *image;
  if (arrival_) arrival_();
}

void WebPictureLoader::missed(const std::string& url) {
  // Keeps the request, whose callback owns the string url refers to.
  auto keep = fetches_[url];
  fetches_.erase(url);
  missing_.insert(url);
  if (arrival_) arrival_();
}

}  // namespace ui
