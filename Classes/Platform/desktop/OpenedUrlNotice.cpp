/*
 * Shows a banner in the key window for the newest address the application has opened. follow()
 * compares the length of the application's list with the count it saw last; when it has grown,
 * show() replaces the banner and starts a timer on the main run loop. show(), the timer and the
 * destructor all take the banner down through hide().
 */
#include "desktop/OpenedUrlNotice.h"

#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace desktop {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

OpenedUrlNotice::~OpenedUrlNotice() { hide(); }

std::string OpenedUrlNotice::textFor(const std::string& url) {
  for (const char* scheme : {"tel:", "telprompt:"}) {
    // "tel:123" loses its first 4 characters and gives "呼叫 123"; "telprompt:" does not begin with
    // "tel:", so the order of the two does not matter.
    if (startsWith(url, scheme)) return "呼叫 " + url.substr(std::char_traits<char>::length(scheme));
  }
  if (startsWith(url, "sms:")) return "发短信给 " + url.substr(4);
  return "打开 " + url;
}

void OpenedUrlNotice::follow(ui::Application& application) {
  const auto& opened = application.openedURLs();
  // A fresh application starts its list again.
  if (opened.size() < seen_) seen_ = 0;
  if (opened.size() == seen_) return;
  // Counted before showing: growth from 2 to 5 shows just the fifth address, and one that comes
  // without a key window is not shown later.
  seen_ = opened.size();
  show(application, opened.back());
}

void OpenedUrlNotice::show(ui::Application& application, const std::string& url) {
  auto window = application.keyWindow();
  if (!window) return;
  hide();
  banner_ = std::make_shared<ui::Label>(ui::Rect{16, 70, ui::Window::kScreenWidth - 32, 44});
  banner_->setTag(kTag);
  banner_->setText(textFor(url));
  banner_->setFont(ui::Font::system(14));
  banner_->setTextColor(ui::Color::whiteColor());
  banner_->setTextAlignment(ui::TextAlignment::Center);
  banner_->setNumberOfLines(2);
  banner_->setBackgroundColor(ui::Color::white(0.15, 0.88));
  banner_->setCornerRadius(8);
  window->addSubview(banner_);
  hideCall_ = platform::RunLoop::main().after(kShownSeconds, [this] {
    // This call is already running, so its id is cleared first and hide() has nothing to cancel.
    hideCall_ = 0;
    hide();
  });
}

void OpenedUrlNotice::hide() {
  if (hideCall_ != 0) platform::RunLoop::main().cancelCall(hideCall_);
  hideCall_ = 0;
  if (banner_) banner_->removeFromSuperview();
  banner_.reset();
}

bool OpenedUrlNotice::isShown() const { return banner_ && banner_->superview(); }

std::string OpenedUrlNotice::shownText() const { return isShown() ? banner_->text() : std::string(); }

}  // namespace desktop
