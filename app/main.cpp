// The rider application's entry point.
#include "Config.h"
#include "DataFolder.h"
#include "KeyValueStore.h"
#include "PublicMethod.h"

#include <cstring>
#include <iostream>
#include <memory>
#include <string>

namespace {

struct Options {
  std::string resources;
  std::string data;
};

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--resources" && i + 1 < argc) {
      options.resources = argv[++i];
    } else if (arg == "--data" && i + 1 < argc) {
      options.data = argv[++i];
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parseOptions(argc, argv);
  if (!options.resources.empty()) Config::setResourcesDirectory(options.resources);
  if (!options.data.empty()) DataFolder::setCurrent(options.data);
  DataFolder::ensureExists(DataFolder::current());
  store::KeyValueStore::setShared(
      std::make_shared<store::KeyValueStore>(DataFolder::current() + "/" + store::KeyValueStore::kFileName));

  std::cout << textValueOf(Config::sharedConfig().AppTitle()) << std::endl;
  std::cout << "service: " << PublicMethod::busServiceRoot() << std::endl;
  std::cout << "refresh interval: " << integerValueOf(PublicMethod::getSetData("RefreshInterval")) << " s"
            << std::endl;
  return 0;
}
