/*
 * Turns a page title into a document name, a service reply into a bare address, and a reply body
 * into text. The functions keep no state.
 */
#include "CharterDocument.h"

#include "TextDecoder.h"

std::string CharterDocument::docName(const std::string& title) {
  if (title == "业务简介") return "profile";
  if (title == "班车特点") return "character";
  if (title == "联系方式") return "contact";
  return {};
}

std::string CharterDocument::addressOf(std::string_view reply) {
  std::string address;
  for (const char c : reply) {
    if (c != '\\' && c != '"') address.push_back(c);
  }
  return address;
}

bool CharterDocument::isWebAddress(const std::string& address) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (address.starts_with(scheme) && address.size() > scheme.size()) return true;
  }
  return false;
}

std::string CharterDocument::decode(std::string_view body, std::string_view contentType) {
  // A declared charset wins even when the bytes would pass as UTF-8.
  if (!net::TextDecoder::charsetOf(contentType).empty()) return net::TextDecoder::decode(body, contentType);
  if (net::TextDecoder::isValidUtf8(body)) return std::string(body);
  return net::TextDecoder::decode(body, "text/html; charset=gbk");
}
