#pragma once

#include "mapkit/TransitRouteResult.h"

namespace mapkit {

class RouteSearch;

// What a route search tells its delegate, on the main run loop.
class RouteSearchDelegate {
 public:
  virtual ~RouteSearchDelegate() = default;
  // `error` is a SearchErrorCode: 0 with the plans (possibly none),
  // RouteStartEndTooClose (6) when the two ends lie too close to ride,
  // ResultNotFound (5) when no journey joins them.
  virtual void onGetTransitRouteResult(RouteSearch&, const TransitRouteResult&, int /*error*/) {}
};

}  // namespace mapkit
