/*
 * Recognises addresses that carry a scheme and lets libcurl's URL parser join the others to a
 * base.
 */
#include "ui/WebAddress.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace ui {

namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

}  // namespace

bool WebAddress::hasScheme(const std::string& reference) {
  const auto colon = reference.find(':');
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(reference[0]))) return false;
  // Any other character before the colon rules a scheme out: "tel:1" has one, "a/b:c" does not
  // because of the slash.
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = reference[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

std::string WebAddress::resolve(const std::string& base, const std::string& reference) {
  if (base.empty() || hasScheme(reference)) return reference;
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  const unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;
  if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), flags) != CURLUE_OK) return reference;
  // Setting a URL on a handle that already holds one makes curl resolve a relative reference
  // against it, so the base must be set first.
  if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), flags) != CURLUE_OK) return reference;
  char* resolved = nullptr;
  if (curl_url_get(url.get(), CURLUPART_URL, &resolved, 0) != CURLUE_OK || !resolved) return reference;
  // Copied because curl allocated the buffer and curl_free must release it.
  std::string result = resolved;
  curl_free(resolved);
  return result;
}

}  // namespace ui
