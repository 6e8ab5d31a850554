#pragma once

namespace ui {

class SideMenuController;
class ViewController;

// News of the side-menu container's menus coming and going.
class SideMenuDelegate {
 public:
  virtual ~SideMenuDelegate() = default;
  virtual void willShowMenu(SideMenuController&, ViewController&) {}
  virtual void didShowMenu(SideMenuController&, ViewController&) {}
  virtual void willHideMenu(SideMenuController&, ViewController&) {}
  virtual void didHideMenu(SideMenuController&, ViewController&) {}
};

}  // namespace ui
