#pragma once

// The bare baseline of a page's refresh over the network: libcurl with one
// reused easy handle (so one kept-alive connection) and a JSON parse of each
// reply, and nothing else.
#include <curl/curl.h>

#include <string>

#include "Value.h"

class BareJsonFetch {
 public:
  BareJsonFetch() : handle_(curl_easy_init()) {
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &body_);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  }
  ~BareJsonFetch() { curl_easy_cleanup(handle_); }
  BareJsonFetch(const BareJsonFetch&) = delete;
  BareJsonFetch& operator=(const BareJsonFetch&) = delete;

  // The reply parsed; discarded when the transfer failed or it is no JSON.
  Json fetch(const std::string& url) {
    body_.clear();
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    if (curl_easy_perform(handle_) != CURLE_OK) return Json(Json::value_t::discarded);
    return Json::parse(body_, nullptr, false);
  }

 private:
  static std::size_t append(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
  }

  CURL* handle_;
  std::string body_;
};
