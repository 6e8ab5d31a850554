#include "CurlTransfers.h"

#include <curl/curl.h>

#include <mutex>

namespace net {

void CurlTransfers::initialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void CurlTransfers::tag(CURL* handle, Id id) {
  curl_easy_setopt(handle, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
}

int CurlTransfers::collectFinished(CURLM* multi, const Finished& finished) {
  int reported = 0;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* privateData = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
    // The message lives only until the next libcurl call on the multi handle,
    // which `finished` may well make: read it out first.
    const Id id = static_cast<Id>(reinterpret_cast<uintptr_t>(privateData));
    const int result = message->data.result;
    finished(id, result);
    ++reported;
  }
  return reported;
}

}  // namespace net
