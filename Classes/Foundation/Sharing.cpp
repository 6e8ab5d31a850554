/*
 * Composes a text or takes a screenshot, wraps it with the configured name and address, and hands
 * it to the share kit's sheet. share() drives the rest: makeContent picks the medium, and the
 * result callback turns the outcome into a console line.
 */
#include "Sharing.h"

#include "Config.h"
#include "Console.h"
#include "share/ShareKit.h"
#include "ui/ScreenCapture.h"

namespace {

std::string filled(const char* format, const std::string& value) {
  std::string text = format;
  // Only the first "%@" is replaced, and a format without one comes back unchanged.
  const auto at = text.find("%@");
  if (at != std::string::npos) text.replace(at, 2, value);
  return text;
}

}  // namespace

std::string Sharing::composeText(const std::optional<std::string>& pageText, const std::string& appName,
                                 const std::string& appWebsite) {
  std::string text;
  // An absent text and an empty one are treated alike.
  if (!pageText || pageText->empty()) {
    text = filled("我正在使用“%@”查询平台。随时查看公交信息，乘车出行尽在掌握。", appName);
  } else {
    // The page's text is appended after filling, so a "%@" in it stays as written.
    text = filled("我正在使用“%@”查询平台。 ", appName) + *pageText + " 随时查看公交信息，乘车出行尽在掌握。";
  }
  // The name goes in first, so that a "%@" inside it is never filled again.
  return text + filled("欢迎大家分享使用“%@”。", appName) + appWebsite;
}

share::ShareContent Sharing::makeContent(const std::optional<std::string>& pageText, bool isText) {
  const std::string appName = textValueOf(Config::sharedConfig().AppName());
  const std::string appWebsite = textValueOf(Config::sharedConfig().AppWebsite());
  share::ShareContent content;
  if (isText) {
    content.text = composeText(pageText, appName, appWebsite);
    content.mediaType = share::ShareContent::MediaType::Text;
  } else {
    content.imagePng = captureScreen();
    content.mediaType = share::ShareContent::MediaType::Image;
  }
  content.defaultContent = kDefaultContent;
  content.title = kTitle;
  content.url = appWebsite;
  return content;
}

std::string Sharing::captureScreen() { return ui::ScreenCapture::pngOfKeyWindow(1.0); }

std::string Sharing::resultLine(const share::ShareResult& result) {
  if (result.state == share::ShareResult::Success) return "分享成功";
  if (result.state == share::ShareResult::Fail) {
    return "分享失败,错误码:" + std::to_string(result.errorCode) + ",错误描述:" + result.errorDescription;
  }
  return {};
}

void Sharing::share(const std::optional<std::string>& pageText, bool isText) {
  share::ShareKit& kit = share::ShareKit::shared();
  kit.setStatusBarNotices(true);
  // The content is built before the sheet is asked for, so a screenshot does not show the sheet.
  // The callback captures nothing and may run at any later time.
  kit.showShareActionSheet(makeContent(pageText, isText), [](const share::ShareResult& result) {
    const std::string line = resultLine(result);
    if (!line.empty()) platform::Console::log(line);
  });
}
