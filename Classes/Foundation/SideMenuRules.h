#pragma once

#include "Point.h"

namespace ui {
class SideMenuController;
class ViewController;
}  // namespace ui

// What the application decides about its side-menu container: asking for
// the right menu drops the right menu's drop-down under the navigation bar
// over the current page (or rolls it up again) instead of sliding the
// content aside, and the container's pan may start only at the left edge
// of the home page.
class SideMenuRules {
 public:
  static const double kDefaultSystemVersion;
  // A pan must start closer than this to the left edge.
  static constexpr double kPanEdgeWidth = 20;

  // Installs the right-menu toggle and the pan rule on the container.
  static void install(ui::SideMenuController& container);

  // Opens the right menu's drop-down, or closes it when it is open.
  static void toggleRightMenu(ui::SideMenuController& container, double systemVersion = kDefaultSystemVersion);
  // The top edge of the drop-down by system version and screen class
  // (ScreenResolution): under the status and navigation bars where the
  // status bar overlaps the page, else under the navigation bar alone.
  static double rightMenuTop(double systemVersion, int screenClass);
  // Whether a touch at the point (in the container's view) may start the pan.
  static bool shouldBeginPan(ui::SideMenuController& container, ui::Point point,
                             double systemVersion = kDefaultSystemVersion);
  // The page-level request for a left menu: there is none, so it logs the
  // page's navigation controller and goes back one page.
  static void presentLeftMenu(ui::ViewController& page);
};
