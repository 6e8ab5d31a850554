#pragma once

#include "mapkit/UserLocation.h"

namespace mapkit {

class LocationService;

// What a location service tells its delegate, always on the main run loop.
class LocationServiceDelegate {
 public:
  virtual ~LocationServiceDelegate() = default;
  virtual void willStartLocatingUser(LocationService&) {}
  virtual void didStopLocatingUser(LocationService&) {}
  // A new fix.
  virtual void didUpdateUserLocation(LocationService&, const UserLocation&) {}
  virtual void didUpdateUserHeading(LocationService&, const UserLocation&) {}
  // No fix can be had; `error` is a LocationService::ErrorCode.
  virtual void didFailToLocateUserWithError(LocationService&, int /*error*/) {}
};

}  // namespace mapkit
