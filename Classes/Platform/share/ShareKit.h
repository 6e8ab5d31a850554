#pragma once

#include "share/ShareContent.h"
#include "share/SharePlatform.h"
#include "share/ShareResult.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ui {
class ActionSheet;
}

namespace share {

// The sharing kit: a share sheet that lists the platforms it was prepared
// with; the platform the rider picks receives the content, which on this
// platform means a file in the outbox (ShareOutbox). The first share to a
// platform signs its account in, which the kit announces with the
// notification SharingKit::kUserInfoUpdateNotification, whose user info holds
// the platform code under SharingKit::kPlatformKey and the account
// {"nickname": ...} under SharingKit::kUserKey.
class ShareKit {
 public:
  using ResultHandler = std::function<void(const ShareResult&)>;

  static constexpr const char* kSheetTitle = "分享到";
  static constexpr const char* kCancelTitle = "取消";

  static ShareKit& shared();

  // The platforms the sheet offers, in order (all of them until told).
  void connectPlatforms(std::vector<SharePlatform> platforms) { platforms_ = std::move(platforms); }
  const std::vector<SharePlatform>& platforms() const { return platforms_; }
  void setStatusBarNotices(bool shown) { statusBarNotices_ = shown; }
  void setAccountNickname(std::string nickname) { nickname_ = std::move(nickname); }
  // Forgets the signed-in accounts and the platform list (a fresh start).
  void reset();

  // Shows the sheet on the key window; the handler hears the outcome of the
  // platform chosen, or a cancel. Without a key window it hears a failure.
  std::shared_ptr<ui::ActionSheet> showShareActionSheet(const ShareContent& content, ResultHandler handler);
  // Sends the content to one platform straight away.
  ShareResult shareContent(const ShareContent& content, int platformCode, const ResultHandler& handler);
  // An address handed back by another application; true when it is one
  // of the platforms' return addresses.
  bool handleOpenURL(const std::string& url) const;

 private:
  ShareKit();
  void signIn(int platformCode);
  void tell(const ShareResult& result, const ResultHandler& handler) const;

  std::vector<SharePlatform> platforms_;
  std::set<int> signedIn_;
  std::string nickname_;
  bool statusBarNotices_ = true;
};

}  // namespace share
