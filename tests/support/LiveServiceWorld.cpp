/*
 * Points the application's configuration and shared store at a running simulator. The members
 * bring up the simulator, the folder and the network loop in that order before the constructor
 * body writes the configuration and installs the store.
 */
#include "LiveServiceWorld.h"

#include "Config.h"
#include "KeyValueStore.h"

#include <utility>

namespace {

constexpr double kFetchTimeOutSeconds = 10;

}  // namespace

LiveServiceWorld::LiveServiceWorld(std::vector<std::string> simArguments, bool withRequestLog)
    : sim_(std::move(simArguments), withRequestLog) {
  writeConfigPlist(folder_.file(Config::kFileName), serviceKeys());
  Config::setResourcesDirectory(folder_.path().string());
  Config::resetForTesting();
  store::KeyValueStore::setShared(std::make_shared<store::KeyValueStore>(folder_.file("store.sqlite")));
}

LiveServiceWorld::~LiveServiceWorld() {
  // This runs before the members are destroyed, so the shared store is let go while its folder
  // still exists.
  store::KeyValueStore::setShared(nullptr);
  Config::resetForTesting();
}

Json LiveServiceWorld::serviceKeys() const {
  return Json{{"SERVERURL", sim_.baseUrl()}, {"ADServiceURL", sim_.baseUrl() + "ad/"}};
}

std::shared_ptr<net::HttpRequest> LiveServiceWorld::fetch(const std::string& url) {
  auto request = net::HttpRequest::requestWithURL(url);
  request->setTimeOutSeconds(kFetchTimeOutSeconds);
  request->startSynchronous();
  return request;
}
