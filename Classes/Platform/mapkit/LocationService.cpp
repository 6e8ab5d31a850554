/*
 * Turns the device's moves into calls on a delegate, made later on the main run loop. A start
 * registers an observer with the shared DeviceLocation, and all news goes through tellDelegate(),
 * which notes the run it belongs to. Starts and stops both raise that number, so news queued under
 * an older one is dropped when its turn comes.
 */
#include "mapkit/LocationService.h"

#include "RunLoop.h"

namespace mapkit {

LocationService::~LocationService() {
  if (running_) DeviceLocation::shared().removeObserver(observer_);
}

template <class Call>
void LocationService::tellDelegate(Call call) {
  std::weak_ptr<LocationService> weak = weak_from_this();
  const std::uint64_t run = run_;
  // The queued call does not keep the service alive, and the delegate is looked up on delivery,
  // not when the news is posted.
  platform::RunLoop::main().post([weak, run, call] {
    auto self = weak.lock();
    if (!self || self->run_ != run) return;
    if (auto delegate = self->delegate_.lock()) call(*self, *delegate);
  });
}

void LocationService::startUserLocationService() {
  if (running_) return;
  running_ = true;
  ++run_;
  std::weak_ptr<LocationService> weak = weak_from_this();
  observer_ = DeviceLocation::shared().addObserver([weak](Coordinate2D position) {
    if (auto self = weak.lock()) self->deviceMoved(position);
  });
  tellDelegate([](LocationService& self, LocationServiceDelegate& delegate) { delegate.willStartLocatingUser(self); });
  if (const auto& position = DeviceLocation::shared().position()) {
    deviceMoved(*position);
  } else {
    tellDelegate([](LocationService& self, LocationServiceDelegate& delegate) {
      delegate.didFailToLocateUserWithError(self, PositionUnknown);
    });
  }
}

void LocationService::stopUserLocationService() {
  if (!running_) return;
  running_ = false;
  DeviceLocation::shared().removeObserver(observer_);
  // Raised before the stop is posted: a fix queued under run 1 is dropped, while the stop goes out
  // under run 2.
  ++run_;
  // A delegate that is gone hears nothing: its owner may stop the service as
  // it is destroyed, perhaps with the run loop itself at the process's end.
  if (delegate_.expired()) return;
  tellDelegate([](LocationService& self, LocationServiceDelegate& delegate) { delegate.didStopLocatingUser(self); });
}

void LocationService::deviceMoved(Coordinate2D position) {
  const UserLocation fix{position, std::nullopt};
  tellDelegate([fix](LocationService& self, LocationServiceDelegate& delegate) {
    delegate.didUpdateUserLocation(self, fix);
  });
}

}  // namespace mapkit
