#include "BlockingWait.h"

#include <utility>

namespace platform {

namespace {

BlockingWait::Hook& installedHook() {
  static BlockingWait::Hook hook;
  return hook;
}

bool inHook = false;

}  // namespace

void BlockingWait::setHook(Hook hook) { installedHook() = std::move(hook); }

const BlockingWait::Hook& BlockingWait::hook() { return installedHook(); }

bool BlockingWait::hasHook() { return static_cast<bool>(installedHook()); }

void BlockingWait::slice() {
  if (inHook || !installedHook()) return;
  // A copy: the hook may replace itself while it runs.
  Hook hook = installedHook();
  inHook = true;
  try {
    hook();
  } catch (...) {
    inHook = false;
    throw;
  }
  inHook = false;
}

}  // namespace platform
