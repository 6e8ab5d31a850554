/*
 * Keeps one process-wide record of engine starts; a reset assigns over it, so references already
 * handed out stay valid.
 */
#include "MapEngine.h"

namespace platform {

namespace {

MapEngine& sharedSlot() {
  static MapEngine engine;
  return engine;
}

}  // namespace

MapEngine& MapEngine::shared() { return sharedSlot(); }

void MapEngine::resetShared() { sharedSlot() = MapEngine(); }

void MapEngine::start(const std::string& key) {
  started_ = true;
  key_ = key;
  ++starts_;
}

}  // namespace platform
