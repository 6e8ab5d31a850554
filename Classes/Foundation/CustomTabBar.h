#pragma once

#include "PageLinks.h"
#include "ui/TabBarController.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class ImageView;
}  // namespace ui

// A tab bar controller that hides the platform's bar and draws its own the
// first time it appears: a background image, one image button per page (five
// at most) with a small caption, the selected tab's image highlighted, and a
// focus image that stays where it was put.
class CustomTabBar : public ui::TabBarController {
 public:
  static constexpr int kMaxTabs = 5;
  // A tab button's caption label is tagged its button's tag plus this.
  static constexpr int kCaptionTagOffset = 10;
  static constexpr const char* kBackgroundImage = "icon_1.png";
  static constexpr const char* kFocusImage = "bottomfocus.png";

  // The home features in their tabs' order, each when it is built in, then
  // the more page.
  static std::shared_ptr<ui::ViewController> make(const CustomTabBarLink& link);

  // The caption under tab k (counted from 0); the fifth has none.
  static std::string caption(int k);
  // The tab picture of this number, plain or selected.
  static std::string tabImageName(int number, bool selected);
  // The number of the pictures a tab button shows once a tab has been
  // selected: its tag plus one, but the fifth tab (tag 4) shows the
  // fourth's pictures. Before that, tab k shows number k + 1.
  static int selectionImageNumber(int tag) { return tag == 4 ? 4 : tag + 1; }

  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
  int currentSelectedIndex() const { return currentSelectedIndex_; }
  const std::shared_ptr<ui::ImageView>& slideBg() const { return slideBg_; }

  void hideRealTabBar();
  void hideExistingTabBar() { hideRealTabBar(); }
  void customTabBar();
  void selectedTab(ui::Button& button);
  void slideTabBg(ui::Button& button);
  // Shows every hidden subview of the view again.
  void tabbarShow();
  // Hides the own bar's buttons and images, then the platform's bar.
  void tabbarHidden();

 protected:
  void viewDidAppear(bool animated) override;

 private:
  std::shared_ptr<ui::Button> makeTabButton(int k, ui::Rect frame);

  std::vector<std::shared_ptr<ui::Button>> buttons_;
  int currentSelectedIndex_ = 0;
  std::shared_ptr<ui::ImageView> slideBg_;
};
