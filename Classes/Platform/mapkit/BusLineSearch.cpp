/*
 * Runs one bus-line request at a time and reports its outcome through the completion.
 * busLineSearch() replaces the running request, finish() turns the reply into a result or an error
 * code, and success and failure alike end in deliver().
 */
#include "mapkit/BusLineSearch.h"

#include "HttpRequest.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/MapServerUrl.h"

namespace mapkit {

// The request's handlers hold this, so it is cancelled before the object goes.
BusLineSearch::~BusLineSearch() { cancel(); }

bool BusLineSearch::busLineSearch(const std::string& city, const std::string& uid) {
  const std::string& server = CityMapStore::shared().serverUrl();
  // Checked before cancel(), so a refused search leaves a running one alone.
  if (city.empty() || uid.empty() || server.empty()) return false;
  cancel();
  request_ = net::HttpRequest::requestWithURL(MapServerUrl::build(server, "map/busline/", {{"city", city}, {"uid", uid}}));
  request_->setTimeOutSeconds(kTimeoutSeconds);
  request_->setDidFinish([this](net::HttpRequest& reply) { finish(reply); });
  request_->setDidFail([this](net::HttpRequest&) { deliver({}, SearchErrorCode::NetworkError); });
  request_->startAsynchronous();
  return true;
}

void BusLineSearch::cancel() {
  if (request_) request_->cancel();
  request_.reset();
}

bool BusLineSearch::isSearching() const { return request_ && request_->isExecuting(); }

void BusLineSearch::finish(net::HttpRequest& reply) {
  if (reply.responseStatusCode() == 404) {
    deliver({}, SearchErrorCode::ResultNotFound);
    return;
  }
  // Any other status, and a 200 whose body cannot be read, end as ServerError.
  auto result = reply.responseStatusCode() == 200 ? BusLineResult::fromJson(reply.responseString()) : std::nullopt;
  if (!result) {
    deliver({}, SearchErrorCode::ServerError);
    return;
  }
  deliver(*result, SearchErrorCode::NoError);
}

void BusLineSearch::deliver(const BusLineResult& result, SearchErrorCode code) {
  // Dropped before the completion runs, so a new search started there is not wiped out afterwards.
  request_.reset();
  if (completion_) {
    // Calling a copy lets the completion replace itself through setCompletion() while it runs.
    Completion completion = completion_;
    completion(result, code);
  }
}

}  // namespace mapkit
