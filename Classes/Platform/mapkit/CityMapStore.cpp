/*
 * Fetches city maps from the map server and shares each result among everyone who asked for it. A
 * fetch is answered at once from the kept maps, or else queued behind a single request per city.
 * Success and failure both end in finish, which tries the offline package when there is no map,
 * keeps what it got and calls the waiting completions.
 */
#include "mapkit/CityMapStore.h"

#include "HttpRequest.h"
#include "mapkit/MapServerUrl.h"
#include "mapkit/OfflineMapKit.h"

namespace mapkit {
namespace {

constexpr double kTimeoutSeconds = 20;

std::unique_ptr<CityMapStore>& instance() {
  static std::unique_ptr<CityMapStore> store;
  return store;
}

}  // namespace

CityMapStore& CityMapStore::shared() {
  if (!instance()) instance() = std::make_unique<CityMapStore>();
  return *instance();
}

void CityMapStore::resetShared() {
  if (instance()) {
    // The request callbacks hold a plain pointer to this store, so running requests are cancelled
    // before it is destroyed. Completions still waiting are dropped without being called.
    for (auto& [city, request] : instance()->running_) request->cancel();
  }
  instance().reset();
}

void CityMapStore::configure(std::string serverUrl, std::string city) {
  serverUrl_ = std::move(serverUrl);
  city_ = std::move(city);
}

std::shared_ptr<const CityMap> CityMapStore::cached(const std::string& city) const {
  const auto found = maps_.find(city);
  return found == maps_.end() ? nullptr : found->second;
}

void CityMapStore::fetch(const std::string& city, Completion done) {
  if (auto map = cached(city)) {
    done(std::move(map));
    return;
  }
  if (serverUrl_.empty() || city.empty()) {
    done(nullptr);
    return;
  }
  // Queued before the check for a running request, so a later asker joins the reply under way:
  // three fetches in a row make one request and three callbacks.
  waiting_[city].push_back(std::move(done));
  if (running_.count(city) != 0) return;
  auto request = net::HttpRequest::requestWithURL(MapServerUrl::build(serverUrl_, "map/city/", {{"city", city}}));
  request->setTimeOutSeconds(kTimeoutSeconds);
  request->setDidFinish([this, city](net::HttpRequest& reply) {
    finish(city, reply.responseStatusCode() == 200 ? CityMap::fromJson(reply.responseString()) : nullptr);
  });
  request->setDidFail([this, city](net::HttpRequest&) { finish(city, nullptr); });
  // Recorded before the start, so that finish finds the entry to erase however soon the reply
  // comes.
  running_[city] = request;
  request->startAsynchronous();
}

void CityMapStore::finish(const std::string& city, std::shared_ptr<const CityMap> map) {
  running_.erase(city);
  if (!map) {
    // Without the server, a finished offline package of the city draws it.
    if (const auto document = OfflineMapKit::shared().cityDocument(city)) map = CityMap::fromJson(*document);
  }
  if (map) maps_[city] = map;
  // The list is taken out and its entry erased before any completion runs, since a completion may
  // call fetch again and add to the waiting list.
  std::vector<Completion> waiting = std::move(waiting_[city]);
  waiting_.erase(city);
  for (Completion& done : waiting) done(map);
}

}  // namespace mapkit
