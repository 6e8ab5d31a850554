/*
 * Sends the start-up requests and turns their replies into stored values or news records. The
 * sending methods set up a URL, a timeout and callbacks, while the static reply methods parse the
 * text and decide whether anything is stored. Only the all-routes request is kept in a member, so
 * only that one is cancelled by the destructor. The callbacks of the other two hold no pointer to
 * this object and may run after it is gone.
 */
#include "StartupRequests.h"

#include "BundleInfo.h"
#include "BusServiceUrls.h"
#include "Config.h"
#include "Console.h"
#include "HttpRequest.h"
#include "PublicMethod.h"
#include "ReplyReader.h"
#include "VersionInfo.h"

namespace {

// A record with at least one key, or a non-empty list.
bool hasEntries(const Value& reply) {
  return reply && (reply->is_object() || reply->is_array()) && !reply->empty();
}

}  // namespace

StartupRequests::~StartupRequests() {
  if (formRequest_ && !formRequest_->isFinished()) formRequest_->clearDelegatesAndCancel();
}

void StartupRequests::requestAllRoutes() {
  const std::string url = BusServiceUrls::Require_AllRouteData();
  platform::Console::log(url);
  formRequest_ = net::HttpRequest::requestWithURL(url);
  formRequest_->setTimeOutSeconds(kAllRoutesTimeout);
  formRequest_->setDidFinish([](net::HttpRequest& request) { applyAllRoutesReply(request.responseString()); });
  formRequest_->startAsynchronous();
}

void StartupRequests::applyAllRoutesReply(const std::string& replyText) {
  // Parsing serves only as a check here. What is stored is the raw text as one JSON string, so a
  // reader has to parse it again. A reply of "[]" or "{}" leaves the earlier value in place.
  if (hasEntries(net::ReplyReader::json(replyText))) PublicMethod::setObject(Json(replyText), kAllBusInfoKey);
}

void StartupRequests::jianCeBanBen() {
  const std::string installed = BundleInfo::CFBundleShortVersionString();
  const std::string url = BusServiceUrls::UpdateIOS(installed, textValueOf(Config::sharedConfig().CityCode()));
  platform::Console::log(url);
  auto request = net::HttpRequest::requestWithURL(url);
  request->setTimeOutSeconds(kVersionTimeout);
  // The version is captured by value because this method has returned by the time the reply
  // arrives.
  request->setDidFinish(
      [installed](net::HttpRequest& finished) { applyVersionReply(finished.responseString(), installed); });
  request->startAsynchronous();
}

void StartupRequests::applyVersionReply(const std::string& replyText, const std::string& installedVersion) {
  const Value reply = net::ReplyReader::json(replyText);
  const std::optional<VersionInfo> offered = VersionInfo::fromReply(reply);
  // A record naming no version (an error record) offers nothing and must
  // not replace the outcome of an earlier check.
  if (!offered || offered->EditionNum.empty()) return;
  // The test is equality, not order: with "2.1" installed, an offered "2.0" is stored as "NO" just
  // like "2.2". On "YES" the version record of an earlier check stays in the store.
  if (offered->isInstalled(installedVersion)) {
    PublicMethod::setObject(Json("YES"), kVersionKey);
    return;
  }
  PublicMethod::setObject(Json("NO"), kVersionKey);
  PublicMethod::setObject(offered->raw, kVersionInfoKey);
}

void StartupRequests::fetchNews(NewsHandler handler) {
  auto request = net::HttpRequest::requestWithURL(BusServiceUrls::Query_ByNewInfoPartNP(1));
  request->setTimeOutSeconds(kNewsTimeout);
  request->setDidFinish([handler = std::move(handler)](net::HttpRequest& finished) {
    // Calling an empty std::function would throw, so a null handler is skipped.
    if (handler) handler(newsOf(finished.responseString()));
  });
  request->setDidFail([](net::HttpRequest& failed) {
    platform::Console::log("getNewsListFailed==" + failed.url());
  });
  request->startAsynchronous();
}

std::vector<NewsRecord> StartupRequests::newsOf(const std::string& replyText) {
  const Value reply = net::ReplyReader::json(replyText);
  if (!reply || !reply->is_array()) return {};
  return NewsRecord::listFrom(reply);
}
