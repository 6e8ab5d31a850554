#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PageLinks.h"
#include "ui/ViewController.h"

namespace ui {
class DropDownMenu;
struct DropDownMenuItem;
}  // namespace ui

// The right menu of the side-menu container: a drop-down under the
// navigation bar with "设置" and "关于". Choosing an entry only notes the
// choice in the store; the page is pushed once the menu has finished
// closing, so the new page never slides in under a menu still rolling up.
// Taken in as a container's right menu, it puts the application's
// side-menu rules (SideMenuRules) on that container.
class RightMenuViewController : public ui::ViewController {
 public:
  // Carries the choice from the entry's action to the end of the close.
  static constexpr const char* kLastSelectedKey = "lastselectedrightmenu";
  static constexpr const char* kSettingsChoice = "settings";
  static constexpr const char* kAboutChoice = "aboutus";
  static constexpr const char* kNoChoice = "none";
  static constexpr const char* kSettingsImage = "iconsettings";
  static constexpr const char* kAboutImage = "iconaboutus";
  static constexpr const char* kSeparatorImage = "rightmenu_separator";

  // The drop-down menu, built when the view loads.
  const std::shared_ptr<ui::DropDownMenu>& menu() const { return menu_; }
  void setMenu(std::shared_ptr<ui::DropDownMenu> menu) { menu_ = std::move(menu); }

 protected:
  void viewDidLoad() override;
  void didMoveToParentViewController(ui::ViewController& parent) override;

 private:
  static std::vector<ui::DropDownMenuItem> entries();
  // Runs after every close, with or without a choice.
  void menuDidClose();
  void pushPage(const PageLink& link);

  std::shared_ptr<ui::DropDownMenu> menu_;
};
