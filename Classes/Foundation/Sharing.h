#pragma once

#include <optional>
#include <string>

#include "share/ShareContent.h"
#include "share/ShareResult.h"

// Sharing what a page shows, as a text wrapped in the application's fixed
// sentences or as a screenshot of the window, through the sharing kit's
// share sheet. The rider hears of the outcome only from the kit itself.
class Sharing {
 public:
  static constexpr const char* kDefaultContent = "分享内容";
  static constexpr const char* kTitle = "我的分享";

  // Opens the share sheet for the page's text (isText) or a screenshot
  // (any page text is then ignored).
  static void share(const std::optional<std::string>& pageText, bool isText);
  // The text a text share carries: the page's text between the opening
  // and closing sentences (or the sentence that stands alone when there is
  // none), then the welcome sentence with the application's address.
  static std::string composeText(const std::optional<std::string>& pageText, const std::string& appName,
                                 const std::string& appWebsite);
  // The content of one share, with the configured name and address.
  static share::ShareContent makeContent(const std::optional<std::string>& pageText, bool isText);
  // The whole key window as PNG bytes, one pixel per point.
  static std::string captureScreen();
  // The console line for a finished share (nothing for other states).
  static std::string resultLine(const share::ShareResult& result);
};
