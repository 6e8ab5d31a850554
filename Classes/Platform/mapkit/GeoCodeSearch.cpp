#include "mapkit/GeoCodeSearch.h"

#include "HttpRequest.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/DeviceLocation.h"
#include "mapkit/MapServerUrl.h"
#include "mapkit/SearchErrorCode.h"

#include <iomanip>
#include <sstream>

namespace mapkit {
namespace {

std::string degrees(double value) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(6) << value;
  return text.str();
}

}  // namespace

GeoCodeSearch::~GeoCodeSearch() { cancel(); }

bool GeoCodeSearch::reverseGeoCode(Coordinate2D point) {
  const std::string& server = CityMapStore::shared().serverUrl();
  if (server.empty() || !DeviceLocation::isValid(point)) return false;
  cancel();
  request_ = net::HttpRequest::requestWithURL(
      MapServerUrl::build(server, "map/reversegeocode/", {{"lat", degrees(point.latitude)}, {"lon", degrees(point.longitude)}}));
  request_->setTimeOutSeconds(kTimeoutSeconds);
  request_->setDidFinish([this](net::HttpRequest& reply) { finish(reply); });
  request_->setDidFail([this](net::HttpRequest&) { deliver({}, static_cast<int>(SearchErrorCode::NetworkError)); });
  request_->startAsynchronous();
  return true;
}

void GeoCodeSearch::cancel() {
  if (request_) request_->cancel();
  request_.reset();
}

bool GeoCodeSearch::isSearching() const { return request_ && request_->isExecuting(); }

void GeoCodeSearch::finish(net::HttpRequest& reply) {
  if (reply.responseStatusCode() == 404) {
    deliver({}, static_cast<int>(SearchErrorCode::ResultNotFound));
    return;
  }
  auto result = reply.responseStatusCode() == 200 ? ReverseGeoCodeResult::fromJson(reply.responseString()) : std::nullopt;
  if (!result) {
    deliver({}, static_cast<int>(SearchErrorCode::ServerError));
    return;
  }
  deliver(*result, static_cast<int>(SearchErrorCode::NoError));
}

void GeoCodeSearch::deliver(const ReverseGeoCodeResult& result, int error) {
  // The request stays alive until its callback has returned.
  auto done = std::move(request_);
  if (auto delegate = delegate_.lock()) delegate->onGetReverseGeoCodeResult(*this, result, error);
}

}  // namespace mapkit
