#pragma once

#include "Coordinate2D.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace mapkit {

// Where the device is, as the location services see it. There is no
// positioning hardware here: the position is given by the application's
// `--location` option, the runner's `location` command or the window's
// position keys, and every change reaches the running location services.
// Nothing is known until a position is given.
class DeviceLocation {
 public:
  using Observer = std::function<void(Coordinate2D)>;
  using ObserverId = std::uint64_t;

  static DeviceLocation& shared();
  // Forgets the position and the observers (a fresh start).
  static void resetShared();

  const std::optional<Coordinate2D>& position() const { return position_; }
  // Moves the device; the observers hear the new position at once.
  void moveTo(Coordinate2D position);
  // False, and nothing changes, unless -90 <= latitude <= 90 and
  // -180 <= longitude <= 180 (both finite).
  static bool isValid(Coordinate2D position);

  ObserverId addObserver(Observer observer);
  void removeObserver(ObserverId id);

 private:
  std::optional<Coordinate2D> position_;
  std::map<ObserverId, Observer> observers_;
  ObserverId nextId_ = 1;
};

}  // namespace mapkit
