#pragma once

#include "ui/Color.h"

#include <functional>
#include <memory>
#include <string>

class FramedPage;
namespace ui {
class Button;
class View;
class ViewController;
}  // namespace ui

// The application's frame: the page background and the title bars of home
// pages (logo title, no buttons), top-level pages (back and right-menu
// buttons, logo title) and pushed pages (back, title, home), plus the older
// image bars a few pages draw themselves. Each builder is called once from
// a page's set-up and replaces what it sets.
class NavigationBars {
 public:
  static constexpr int kLogoLabelTag = 1;
  static constexpr int kOldBarTag = 1111;
  static constexpr int kTabBarTag = 3002;
  static constexpr double kTitleFontSize = 17;
  // The title view is measured within this width, plus this margin.
  static constexpr double kMaxTitleWidth = 280;
  static constexpr double kTitleViewMargin = 48;
  static constexpr double kNavigationCornerRadius = 10;

  static ui::Color pageBackgroundColor() { return ui::Color::rgb(245, 245, 245); }
  // The tint that the home and top-level bars give every bar of the run.
  static ui::Color appearanceTintColor();

  static void setBgImage(ui::View& view);
  static void setFirstNavTitleBar(FramedPage& page, const std::string& title);
  static void setNavTitleBar(FramedPage& page, const std::string& title);
  static void setNavTitleBarWithLeftBTAndTitle(FramedPage& page, const std::string& title);
  static void setBackButton(FramedPage& page);
  static void setRightButton(FramedPage& page);

  // The logo title view with the title on its label (tag 1), sized for it.
  static std::shared_ptr<ui::View> logoTitleView(const std::string& title);

  // The older image bars, strips of their own tagged kOldBarTag.
  static void setNavBar(FramedPage& page, const std::string& title, bool isHideBack);
  static void setNavBar1(ui::View& view, const std::string& title, bool isHideBack,
                         std::function<void(ui::Button&)> buttonPressed = {});
  static void setNavigationBarWithBackgroundImage(ui::View& view, const std::string& title);
  static void setNavForXianlu(ui::View& view, const std::string& start, const std::string& end,
                              std::function<void()> changeForward, bool isHideButton = false);
  static void removeNavigationBarWithBackgroundImage(ui::View& view);
  // Takes the strip of setNavBar out of the page's bar again.
  static void removeNavigationBarWithBackgroundImage(FramedPage& page);
  static void removeTabBar(ui::ViewController& page);

 private:
  static void applyBarFrame(FramedPage& page);
  static std::shared_ptr<ui::View> oldBarStrip(const std::string& imageName);
  static std::shared_ptr<ui::View> imageBar(const std::string& title, bool isHideBack,
                                            std::function<void(ui::Button&)> buttonPressed);
};
