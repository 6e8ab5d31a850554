#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Coordinate2D.h"
#include "mapkit/GeoCodeSearchDelegate.h"
#include "LoggedLocationEvents.h"

namespace mapkit {
class GeoCodeSearch;
class LocationService;
}  // namespace mapkit

// The nearby page's position and the address of its point. It handles the
// first two position fixes, each written as the rider's last known
// position, and then stops the location service. A point's address is asked
// of the geocoder once; a failed answer is reported, not asked again.
class NearbyPointLookup : public LoggedLocationEvents,
                          public mapkit::GeoCodeSearchDelegate,
                          public std::enable_shared_from_this<NearbyPointLookup> {
 public:
  struct Events {
    // A fix handled, at the rider's new position.
    std::function<void(Coordinate2D position)> located;
    std::function<void(const mapkit::ReverseGeoCodeResult& result)> addressFound;
    // The address of the point could not be had.
    std::function<void(Coordinate2D point)> addressFailed;
  };

  explicit NearbyPointLookup(Events events);
  ~NearbyPointLookup() override;

  // Starts the location service; its fixes come on a later turn of the loop.
  void start();
  // Stops the location service and hears nothing more.
  void stop();
  // Asks the point's address, superseding the point asked before.
  void lookUp(Coordinate2D point);

  // The rider's position at the last fix; (0, 0) until the first.
  Coordinate2D position() const { return position_; }
  bool hasPosition() const { return position_.longitude != 0; }
  std::int64_t fixCount() const { return fixCount_; }
  const std::shared_ptr<mapkit::LocationService>& locationService() const { return locationService_; }

  // mapkit::LocationServiceDelegate
  void didUpdateUserLocation(mapkit::LocationService& service, const mapkit::UserLocation& fix) override;
  // mapkit::GeoCodeSearchDelegate
  void onGetReverseGeoCodeResult(mapkit::GeoCodeSearch&, const mapkit::ReverseGeoCodeResult& result,
                                 int error) override;

 private:
  Events events_;
  std::shared_ptr<mapkit::GeoCodeSearch> geocoder_;
  std::shared_ptr<mapkit::LocationService> locationService_;
  Coordinate2D position_;
  // Counted as the page always has: 1 before the first fix.
  std::int64_t fixCount_ = 1;
  // The point whose address was asked last.
  Coordinate2D lookedUp_;
};
