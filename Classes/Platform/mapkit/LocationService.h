#pragma once

#include "mapkit/DeviceLocation.h"
#include "mapkit/LocationServiceDelegate.h"

#include <cstdint>
#include <memory>

namespace mapkit {

// The map kit's location service. Started, it reports the device's
// position as a fix and then a fix each time the device moves, until it is
// stopped; everything reaches the delegate on a later turn of the main run
// loop, so a delegate set right after the start still hears it. Without a
// known position the start is reported as a failure, and the service goes
// on waiting for one. Make it with std::make_shared.
class LocationService : public std::enable_shared_from_this<LocationService> {
 public:
  enum ErrorCode { NoError = 0, PositionUnknown = 1 };

  LocationService() = default;
  ~LocationService();
  LocationService(const LocationService&) = delete;
  LocationService& operator=(const LocationService&) = delete;

  // Held weakly; a cleared or gone delegate hears nothing.
  void setDelegate(std::weak_ptr<LocationServiceDelegate> delegate) { delegate_ = std::move(delegate); }
  void startUserLocationService();
  // Nothing more reaches the delegate after the stop is reported, not even a
  // fix that was already on its way.
  void stopUserLocationService();
  bool isRunning() const { return running_; }

 private:
  template <class Call>
  void tellDelegate(Call call);
  void deviceMoved(Coordinate2D position);

  std::weak_ptr<LocationServiceDelegate> delegate_;
  bool running_ = false;
  // Counts starts and stops, so that news of an earlier run is dropped.
  std::uint64_t run_ = 0;
  DeviceLocation::ObserverId observer_ = 0;
};

}  // namespace mapkit
