/*
 * Passes package calls on to the shared kit and the kit's reports on to the delegate, dropping a
 * report once the delegate is gone.
 */
#include "mapkit/OfflineMap.h"

#include "mapkit/OfflineMapKit.h"

namespace mapkit {

std::shared_ptr<OfflineMap> OfflineMap::make() {
  // The private constructor is out of make_shared's reach, hence the plain new.
  std::shared_ptr<OfflineMap> service(new OfflineMap());
  // Needs an object already held by a shared_ptr, so it cannot move into the constructor.
  OfflineMapKit::shared().addListener(service);
  return service;
}

OfflineMap::~OfflineMap() = default;

bool OfflineMap::start(int cityID) { return OfflineMapKit::shared().start(cityID); }
bool OfflineMap::pause(int cityID) { return OfflineMapKit::shared().pause(cityID); }
bool OfflineMap::remove(int cityID) { return OfflineMapKit::shared().remove(cityID); }

std::vector<OfflinePackageRecord> OfflineMap::getAllLocalMapInfo() const { return OfflineMapKit::shared().records(); }

std::optional<OfflinePackageRecord> OfflineMap::getLocalMapInfo(int cityID) const {
  return OfflineMapKit::shared().record(cityID);
}

void OfflineMap::report(int type, int state) {
  if (auto delegate = delegate_.lock()) delegate->onGetOfflineMapState(type, state);
}

}  // namespace mapkit
