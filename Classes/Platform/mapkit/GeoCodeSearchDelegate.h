#pragma once

#include "mapkit/ReverseGeoCodeResult.h"

namespace mapkit {

class GeoCodeSearch;

// What a geocoder tells its delegate, on the main run loop.
class GeoCodeSearchDelegate {
 public:
  virtual ~GeoCodeSearchDelegate() = default;
  // `error` is a SearchErrorCode: 0 when the result holds the answer.
  virtual void onGetReverseGeoCodeResult(GeoCodeSearch&, const ReverseGeoCodeResult&, int /*error*/) {}
};

}  // namespace mapkit
