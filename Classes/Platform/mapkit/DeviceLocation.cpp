#include "mapkit/DeviceLocation.h"

#include <cmath>
#include <vector>

namespace mapkit {

DeviceLocation& DeviceLocation::shared() {
  // Never destroyed: a page let go while the process ends still stops its
  // location service here.
  static auto* instance = new DeviceLocation;
  return *instance;
}

void DeviceLocation::resetShared() { shared() = DeviceLocation(); }

bool DeviceLocation::isValid(Coordinate2D position) {
  return std::isfinite(position.latitude) && std::isfinite(position.longitude) && std::abs(position.latitude) <= 90 &&
         std::abs(position.longitude) <= 180;
}

void DeviceLocation::moveTo(Coordinate2D position) {
  if (!isValid(position)) return;
  position_ = position;
  // An observer may stop its service (and so remove itself) while it hears.
  std::vector<ObserverId> ids;
  for (const auto& [id, observer] : observers_) ids.push_back(id);
  for (ObserverId id : ids) {
    auto found = observers_.find(id);
    if (found == observers_.end()) continue;
    Observer observer = found->second;
    observer(position);
  }
}

DeviceLocation::ObserverId DeviceLocation::addObserver(Observer observer) {
  const ObserverId id = nextId_++;
  observers_.emplace(id, std::move(observer));
  return id;
}

void DeviceLocation::removeObserver(ObserverId id) { observers_.erase(id); }

}  // namespace mapkit
