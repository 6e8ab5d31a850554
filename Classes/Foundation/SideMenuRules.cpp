/*
 * Replaces the side-menu container's own right-menu and pan behaviour with the application's.
 * install hands the container two callbacks: one opens or closes the drop-down held by
 * RightMenuViewController, the other decides whether a touch may start a pan. Both use the default
 * system version.
 */
#include "SideMenuRules.h"

#include <sstream>
#include <typeinfo>

#include "AppDelegate.h"
#include "Console.h"
#include "RightMenuViewController.h"
#include "ScreenResolution.h"
#include "ui/DropDownMenu.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"

namespace {

// Whether the page on top is the home page: of the root page's class.
bool homePageOnTop(const ui::NavigationController& navigation) {
  const auto& stack = navigation.viewControllers();
  if (stack.empty()) return false;
  const ui::ViewController& root = *stack.front();
  const ui::ViewController& top = *stack.back();
  // typeid compares the exact dynamic class, so a page of a class derived from the root's does not
  // count as home.
  return &top == &root || typeid(top) == typeid(root);
}

}  // namespace

// The system version the application presents itself as.
const double SideMenuRules::kDefaultSystemVersion = AppDelegate::kSystemVersion;

void SideMenuRules::install(ui::SideMenuController& container) {
  container.setRightMenuPresenter([](ui::SideMenuController& menu) { toggleRightMenu(menu); });
  container.setPanFilter([](ui::SideMenuController& menu, ui::Point point) { return shouldBeginPan(menu, point); });
}

double SideMenuRules::rightMenuTop(double systemVersion, int screenClass) {
  const bool statusBarOverlaps = systemVersion >= 7;
  const bool phoneWithRetina = screenClass == 2 || screenClass == 3;
  // Version 7 with class 3 gives 64, version 6 with class 3 gives 45; classes 1, 4 and 5 give 44
  // whatever the version.
  if (!phoneWithRetina) return 44;
  return statusBarOverlaps ? 64 : 45;
}

void SideMenuRules::toggleRightMenu(ui::SideMenuController& container, double systemVersion) {
  auto rightMenu = std::dynamic_pointer_cast<RightMenuViewController>(container.rightMenuViewController());
  if (!rightMenu) return;
  // This must come before menu() is read, because viewDidLoad creates the menu.
  rightMenu->view();  // builds the drop-down on first use
  const auto& menu = rightMenu->menu();
  if (!menu) return;
  if (menu->isOpen()) {
    menu->close();
    return;
  }
  const auto& content = container.contentViewController();
  if (!content) return;
  const auto& contentView = content->view();
  const ui::Size size = contentView->frame().size;
  const double top = rightMenuTop(systemVersion, ScreenResolution::currentResolution());
  menu->showFromRect({0, top, size.width, size.height}, contentView);
}

bool SideMenuRules::shouldBeginPan(ui::SideMenuController& container, ui::Point point, double systemVersion) {
  auto navigation = container.contentNavigation();
  // With two or more pages on the stack, the navigation controller's own pop gesture gets the
  // touch, even while a menu is visible.
  if (systemVersion >= 7 && navigation && navigation->viewControllers().size() >= 2 &&
      navigation->isInteractivePopGestureEnabled()) {
    return false;
  }
  // With a menu showing, a pan may begin anywhere, not just at the edge.
  if (container.isLeftMenuVisible() || container.isRightMenuVisible()) return true;
  // With an edge of 20, x = 19.5 passes and x = 20 does not.
  return point.x < kPanEdgeWidth && navigation && homePageOnTop(*navigation);
}

void SideMenuRules::presentLeftMenu(ui::ViewController& page) {
  auto navigation = page.navigationController();
  std::ostringstream line;
  // The pointer is logged even when null; only the pop needs a navigation controller.
  line << "self.navigationController==" << static_cast<const void*>(navigation.get());
  platform::Console::log(line.str());
  if (navigation) navigation->popViewController(true);
}
