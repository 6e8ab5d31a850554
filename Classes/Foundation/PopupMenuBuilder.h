#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Point.h"

namespace ui {
class RadialMenu;
class ViewController;
}  // namespace ui

// The popup action menu of the content pages: a round plus button near the
// bottom left corner that fans the page's actions out over a quarter
// circle. The page hears the chosen index (in the order of its image names)
// when it is a ui::RadialMenuDelegate.
class PopupMenuBuilder {
 public:
  static constexpr const char* kItemBackground = "bg-menuitem.png";
  static constexpr const char* kItemHighlightedBackground = "bg-menuitem-highlighted.png";
  static constexpr const char* kStartBackground = "bg-addbutton.png";
  static constexpr const char* kStartContent = "icon-plus.png";
  static constexpr const char* kStartHighlightedContent = "icon-plus-highlighted.png";
  static constexpr const char* kFavouriteImage = "favorites_btn_red.png";
  static constexpr const char* kNotFavouriteImage = "favorites_btn.png";
  static constexpr double kStartX = 50;
  // The bars above the page, and the start button's distance from its bottom.
  static constexpr double kBarsHeight = 64;
  static constexpr double kBottomDistance = 50;
  // The list pages that show the news ticker lift the menu above it.
  static constexpr double kAboveTickerLift = 30;
  static constexpr double kEndRadius = 150;
  static constexpr double kFarRadius = 150;
  static constexpr double kNearRadius = 100;
  static constexpr double kAnimationDuration = 0.3;

  // Builds the menu over the page's whole view, adds it on top of the
  // page's views and returns it. The titles and the flag change nothing.
  static std::shared_ptr<ui::RadialMenu> initPopupMenu(ui::ViewController& page,
                                                       const std::vector<std::string>& aryText,
                                                       const std::vector<std::string>& aryImage, bool isNav = false);
  // Shows the red star on the item when isFavourite, the plain one else.
  static void setAwesomeMenuItemImage(ui::RadialMenu& menu, int index, bool isFavourite);
  // Where the start button's centre goes on a page of the screen height.
  static ui::Point startPoint(const ui::ViewController& page, double screenHeight);
};
