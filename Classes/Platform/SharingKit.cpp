/*
 * Records names and URLs in call order, duplicates kept, in one static instance; resetShared
 * assigns an empty kit over it, so references from shared() stay valid.
 */
#include "SharingKit.h"

namespace platform {

namespace {

SharingKit& sharedSlot() {
  static SharingKit kit;
  return kit;
}

}  // namespace

SharingKit& SharingKit::shared() { return sharedSlot(); }

void SharingKit::resetShared() { sharedSlot() = SharingKit(); }

void SharingKit::connectPlatform(const std::string& name) { platforms_.push_back(name); }

bool SharingKit::handleOpenURL(const std::string& url, const std::string& /*sourceApplication*/) {
  urls_.push_back(url);
  return false;
}

}  // namespace platform
