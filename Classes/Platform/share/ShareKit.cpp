/*
 * Turns a pick on the share sheet, or a direct call, into a file written by ShareOutbox and
 * reports how that went. Both routes meet in shareContent, which writes first, then announces the
 * account on a platform's first success, and last tells the status strip and the caller's handler.
 * The platform list, nickname and signed-in codes live in one shared kit and last until reset.
 */
#include "share/ShareKit.h"

#include "SharingKit.h"
#include "share/ShareOutbox.h"
#include "share/ShareStatusNotice.h"
#include "ui/ActionSheet.h"
#include "ui/Application.h"
#include "ui/NotificationCenter.h"
#include "ui/Window.h"

namespace share {

namespace {

constexpr const char* kDefaultNickname = "本机用户";
constexpr int kNoWindowError = -103;
// The schemes by which the platforms' applications hand the rider back.
constexpr const char* kReturnSchemes[] = {"wx", "tencent", "QQ", "rm", "yx", "sinaweibosso"};

}  // namespace

ShareKit& ShareKit::shared() {
  static ShareKit kit;
  return kit;
}

ShareKit::ShareKit() { reset(); }

void ShareKit::reset() {
  platforms_ = SharePlatform::all();
  signedIn_.clear();
  nickname_ = kDefaultNickname;
  statusBarNotices_ = true;
}

// Begin and Cancel put up no strip, and an empty handler is skipped.
void ShareKit::tell(const ShareResult& result, const ResultHandler& handler) const {
  if (statusBarNotices_) {
    if (result.state == ShareResult::Success) ShareStatusNotice::show("分享成功");
    if (result.state == ShareResult::Fail) ShareStatusNotice::show("分享失败");
  }
  if (handler) handler(result);
}

void ShareKit::signIn(int platformCode) {
  // The insert fails for a code already in the set, so later shares to that platform post nothing
  // until reset() empties it.
  if (!signedIn_.insert(platformCode).second) return;
  ui::NotificationCenter::defaultCenter().post(platform::SharingKit::kUserInfoUpdateNotification, this,
                                               Json{{platform::SharingKit::kPlatformKey, platformCode},
                                                    {platform::SharingKit::kUserKey, Json{{"nickname", nickname_}}}});
}

ShareResult ShareKit::shareContent(const ShareContent& content, int platformCode, const ResultHandler& handler) {
  ShareResult result = ShareOutbox::write(content, platformCode);
  // A failed write signs nobody in. After a good one, observers hear of the account before the
  // handler hears the result.
  if (result.state == ShareResult::Success) signIn(platformCode);
  tell(result, handler);
  return result;
}

std::shared_ptr<ui::ActionSheet> ShareKit::showShareActionSheet(const ShareContent& content, ResultHandler handler) {
  const auto& window = ui::Application::shared().keyWindow();
  if (!window) {
    ShareResult result;
    result.state = ShareResult::Fail;
    result.errorCode = kNoWindowError;
    result.errorDescription = "没有可显示分享菜单的窗口";
    tell(result, handler);
    return nullptr;
  }
  std::vector<std::string> names;
  for (const auto& platform : platforms_) names.push_back(platform.name);
  auto sheet = ui::ActionSheet::make(kSheetTitle, {}, kCancelTitle, "", names);
  // The handler keeps its own copy of the list the buttons were made from, so connectPlatforms()
  // called while the sheet is open cannot shift the choice. With first at 1, index 3 gives chosen
  // 2, the third platform.
  const auto platforms = platforms_;
  const int first = sheet->firstOtherButtonIndex();
  sheet->setHandler([this, content, handler, platforms, first](int index) {
    const int chosen = index - first;
    if (chosen < 0 || chosen >= static_cast<int>(platforms.size())) {
      ShareResult cancelled;
      cancelled.state = ShareResult::Cancel;
      tell(cancelled, handler);
      return;
    }
    shareContent(content, platforms[static_cast<std::size_t>(chosen)].code, handler);
  });
  sheet->showInView(*window);
  return sheet;
}

bool ShareKit::handleOpenURL(const std::string& url) const {
  const auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  const std::string scheme = url.substr(0, colon);
  // Only the start of the scheme is compared, case included: "wx12:" matches "wx", "WX12:" does
  // not.
  for (const char* prefix : kReturnSchemes) {
    if (scheme.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

}  // namespace share
