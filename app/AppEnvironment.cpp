/*
 * Applies the start-up options to the shared settings the rest of the program reads. The order
 * matters: the chosen folders are set before their paths are read back, and the data folder must
 * exist before the store is opened on a file inside it.
 */
#include "AppEnvironment.h"

#include "AppOptions.h"
#include "Config.h"
#include "DataFolder.h"
#include "KeyValueStore.h"
#include "mapkit/DeviceLocation.h"
#include "sound/SoundResources.h"
#include "ui/Image.h"

#include <memory>
#include <stdexcept>

void AppEnvironment::prepare(const AppOptions& options) {
  if (!options.resources.empty()) Config::setResourcesDirectory(options.resources);
  if (!options.data.empty()) DataFolder::setCurrent(options.data);
  const std::string data = DataFolder::current();
  if (!DataFolder::ensureExists(data)) throw std::runtime_error("cannot make the data folder " + data);
  store::KeyValueStore::setShared(
      std::make_shared<store::KeyValueStore>(data + "/" + store::KeyValueStore::kFileName));
  ui::Image::setSearchPath(Config::resourcesDirectory() + "/images");
  sound::SoundResources::setSearchPath(Config::resourcesDirectory() + "/sounds");
  if (options.location) mapkit::DeviceLocation::shared().moveTo(*options.location);
}
