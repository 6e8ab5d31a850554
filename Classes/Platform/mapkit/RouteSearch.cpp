/*
 * Checks a transit search, sends it through the service call and turns the outcome into one
 * delegate call. A body is parsed only when the call reports no error; other codes pass on
 * unchanged.
 */
#include "mapkit/RouteSearch.h"

#include "mapkit/DeviceLocation.h"

#include <string>

namespace mapkit {

// Ends the running call first, because its callback uses this object through a bare pointer.
RouteSearch::~RouteSearch() { cancel(); }

bool RouteSearch::transitSearch(const TransitRoutePlanOption& option) {
  if (option.city.empty() || !DeviceLocation::isValid(option.from) || !DeviceLocation::isValid(option.to)) return false;
  // An unset policy is still sent, as LeastTime, so the request then carries policy 3.
  const TransitPolicy policy = option.policy.value_or(TransitPolicy::LeastTime);
  return call_.start("map/transit/",
                     {{"city", option.city},
                      {"fromlat", MapServiceCall::degrees(option.from.latitude)},
                      {"fromlon", MapServiceCall::degrees(option.from.longitude)},
                      {"tolat", MapServiceCall::degrees(option.to.latitude)},
                      {"tolon", MapServiceCall::degrees(option.to.longitude)},
                      {"policy", std::to_string(static_cast<int>(policy))}},
                     [this](const std::string& body, SearchErrorCode code) { answered(body, code); });
}

void RouteSearch::cancel() { call_.cancel(); }

bool RouteSearch::isSearching() const { return call_.isRunning(); }

void RouteSearch::answered(const std::string& body, SearchErrorCode code) {
  std::optional<TransitRouteResult> result;
  if (code == SearchErrorCode::NoError) {
    result = TransitRouteResult::fromJson(body);
    if (!result) code = SearchErrorCode::ServerError;
  }
  // An error comes with an empty plan list, so the delegate must read the code to tell it from no
  // plans.
  if (auto delegate = delegate_.lock()) {
    delegate->onGetTransitRouteResult(*this, result.value_or(TransitRouteResult{}), static_cast<int>(code));
  }
}

}  // namespace mapkit
