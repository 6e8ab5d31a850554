/*
 * Turns a key into a new device position: press gathers the current position and, for Centre, the
 * configured one, and target works out the destination without changing anything. Press then moves
 * the device and logs where it went. When target gives nothing, the device is not touched and
 * nothing is logged.
 */
#include "DevicePositionKeys.h"

#include "Config.h"
#include "Console.h"
#include "mapkit/DeviceLocation.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace {

std::optional<double> degreesOf(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: for "25.1x" parsing stops at the x, short of the end, and the
  // result is nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Coordinate2D> configuredCentre() {
  const auto latitude = degreesOf(textValueOf(Config::sharedConfig().lat()));
  const auto longitude = degreesOf(textValueOf(Config::sharedConfig().lon()));
  if (!latitude || !longitude) return std::nullopt;
  return Coordinate2D{*latitude, *longitude};
}

}  // namespace

std::optional<Coordinate2D> DevicePositionKeys::target(Key key, const std::optional<Coordinate2D>& from,
                                                       const std::optional<Coordinate2D>& centre) {
  if (key == Key::Centre) return centre;
  if (!from) return std::nullopt;
  Coordinate2D to = *from;
  switch (key) {
    case Key::North: to.latitude += kStep; break;
    case Key::South: to.latitude -= kStep; break;
    case Key::West: to.longitude -= kStep; break;
    case Key::East: to.longitude += kStep; break;
    case Key::Centre: break;
  }
  if (!mapkit::DeviceLocation::isValid(to)) return std::nullopt;
  return to;
}

bool DevicePositionKeys::press(Key key) {
  auto& device = mapkit::DeviceLocation::shared();
  // The configuration is read just for Centre; arrows start from the device's own position.
  const auto to = target(key, device.position(), key == Key::Centre ? configuredCentre() : std::nullopt);
  if (!to) return false;
  device.moveTo(*to);
  char line[96];
  std::snprintf(line, sizeof line, "device at %.6f,%.6f", to->latitude, to->longitude);
  platform::Console::log(line);
  return true;
}
