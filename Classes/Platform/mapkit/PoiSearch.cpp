/*
 * Checks a nearby search, hands it to the service call as text parameters and turns the outcome
 * into one delegate call. A body is parsed only when the call reports no error.
 */
#include "mapkit/PoiSearch.h"

#include "mapkit/DeviceLocation.h"

#include <string>

namespace mapkit {

// The callback given to call_ holds a bare this, so it must not outlive the object.
PoiSearch::~PoiSearch() { cancel(); }

bool PoiSearch::poiSearchNearBy(const NearbySearchOption& option) {
  if (option.keyword.empty() || !DeviceLocation::isValid(option.location) || option.pageIndex < 0 ||
      option.pageCapacity <= 0 || option.radius <= 0) {
    return false;
  }
  return call_.start("map/place/nearby/",
                     {{"keyword", option.keyword},
                      {"lat", MapServiceCall::degrees(option.location.latitude)},
                      {"lon", MapServiceCall::degrees(option.location.longitude)},
                      {"radius", std::to_string(option.radius)},
                      {"page", std::to_string(option.pageIndex)},
                      {"size", std::to_string(option.pageCapacity)}},
                     [this](const std::string& body, SearchErrorCode code) { answered(body, code); });
}

void PoiSearch::cancel() { call_.cancel(); }

bool PoiSearch::isSearching() const { return call_.isRunning(); }

void PoiSearch::answered(const std::string& body, SearchErrorCode code) {
  std::optional<PoiResult> result;
  if (code == SearchErrorCode::NoError) {
    result = PoiResult::fromJson(body);
    // A body that arrived but does not parse is reported as ServerError (2).
    if (!result) code = SearchErrorCode::ServerError;
  }
  // On an error the delegate gets an empty result with the code.
  if (auto delegate = delegate_.lock()) delegate->onGetPoiResult(*this, result.value_or(PoiResult{}), static_cast<int>(code));
}

}  // namespace mapkit
