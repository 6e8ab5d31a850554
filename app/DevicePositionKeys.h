#pragma once

#include "Coordinate2D.h"

#include <optional>

// The window's position control: where the device is, for the map kit's
// location service. Ctrl+L puts the device at the configured map centre
// (`lon`, `lat`) and ctrl with an arrow key moves it about 100 m that way.
// Each move prints the new position.
class DevicePositionKeys {
 public:
  // One step of an arrow key, in degrees.
  static constexpr double kStep = 0.001;
  enum class Key { Centre, North, South, West, East };

  // Moves the device for the key; false when nothing could be moved (no
  // configured centre, or an arrow before any position is known).
  static bool press(Key key);
  // Where a key puts the device from `from`, or nothing.
  static std::optional<Coordinate2D> target(Key key, const std::optional<Coordinate2D>& from,
                                            const std::optional<Coordinate2D>& centre);
};
