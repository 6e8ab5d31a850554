#pragma once

#include "RunLoop.h"

#include <cstddef>
#include <memory>
#include <string>

namespace ui {
class Application;
class Label;
}  // namespace ui

namespace desktop {

// What a phone would do with an address the application hands to the
// system (a call, a message, a web page) cannot happen on the desktop, so
// the window shows it: a banner near the top of the window naming what
// would have been opened, for a few seconds.
class OpenedUrlNotice {
 public:
  static constexpr double kShownSeconds = 3;
  static constexpr int kTag = 7901;

  OpenedUrlNotice() = default;
  ~OpenedUrlNotice();
  OpenedUrlNotice(const OpenedUrlNotice&) = delete;
  OpenedUrlNotice& operator=(const OpenedUrlNotice&) = delete;

  // Shows the newest address opened since the last call, if any.
  void follow(ui::Application& application);
  bool isShown() const;
  std::string shownText() const;

  // The banner's text for an address: "呼叫 <number>" for tel:,
  // "发短信给 <number>" for sms:, else "打开 <address>".
  static std::string textFor(const std::string& url);

 private:
  void show(ui::Application& application, const std::string& url);
  void hide();

  std::size_t seen_ = 0;
  std::shared_ptr<ui::Label> banner_;
  platform::RunLoop::CallId hideCall_ = 0;
};

}  // namespace desktop
