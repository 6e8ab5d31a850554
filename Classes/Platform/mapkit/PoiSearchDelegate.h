#pragma once

#include "mapkit/PoiResult.h"

namespace mapkit {

class PoiSearch;

// What a nearby place search tells its delegate, on the main run loop.
class PoiSearchDelegate {
 public:
  virtual ~PoiSearchDelegate() = default;
  // `error` is a SearchErrorCode: 0 with the page's places (possibly none),
  // ResultNotFound (5) when nothing matches.
  virtual void onGetPoiResult(PoiSearch&, const PoiResult&, int /*error*/) {}
};

}  // namespace mapkit
