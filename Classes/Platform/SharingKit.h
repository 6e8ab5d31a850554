#pragma once

#include <string>
#include <vector>

namespace platform {

// The sharing kit's entry points that the application delegate uses. No
// social platform client exists here: the platforms handed over and the
// URLs handed in are written down, and no URL is ever taken as the kit's.
class SharingKit {
 public:
  // The notification the kit posts when a signed-in account changes; its
  // user info holds kPlatformKey (the platform code) and kUserKey (the
  // account, with "nickname").
  static constexpr const char* kUserInfoUpdateNotification = "ssnUserInfoUpdate";
  static constexpr const char* kPlatformKey = "sskPlat";
  static constexpr const char* kUserKey = "sskUser";

  static SharingKit& shared();
  static void resetShared();

  // Hands the kit a social platform's client library by name.
  void connectPlatform(const std::string& name);
  const std::vector<std::string>& connectedPlatforms() const { return platforms_; }

  // A URL handed back by another application: whether the kit took it.
  // Without any platform client the answer is always no.
  bool handleOpenURL(const std::string& url, const std::string& sourceApplication);
  const std::vector<std::string>& handedURLs() const { return urls_; }

 private:
  std::vector<std::string> platforms_;
  std::vector<std::string> urls_;
};

}  // namespace platform
