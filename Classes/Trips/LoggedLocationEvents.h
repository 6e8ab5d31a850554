#pragma once

#include "mapkit/LocationServiceDelegate.h"

// A location service's delegate that writes its start, stop, heading and
// failure to the console, for the locators that act only on fixes.
class LoggedLocationEvents : public mapkit::LocationServiceDelegate {
 public:
  void willStartLocatingUser(mapkit::LocationService&) override;
  void didStopLocatingUser(mapkit::LocationService&) override;
  void didUpdateUserHeading(mapkit::LocationService&, const mapkit::UserLocation& fix) override;
  void didFailToLocateUserWithError(mapkit::LocationService&, int error) override;
};
