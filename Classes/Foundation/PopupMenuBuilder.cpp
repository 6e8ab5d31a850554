/*
 * Builds the radial action menu on a page and later swaps the picture of one of its items. Items
 * are made in the order of the image names, so the index given to setAwesomeMenuItemImage is a
 * position in that same list. Nothing is kept here between calls: the caller passes the returned
 * menu back in.
 */
#include "PopupMenuBuilder.h"

#include <numbers>

#include "PageClassName.h"
#include "PageLinks.h"
#include "ui/Image.h"
#include "ui/RadialMenu.h"
#include "ui/RadialMenuDelegate.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

bool listsNewsOrLostGoods(const ui::ViewController& page) {
  const std::string name = PageClassName::of(page);
  return name == ZiXunXinXiLink::kClassName || name == ShiWuZhaoLingListPageLink::kClassName;
}

}  // namespace

ui::Point PopupMenuBuilder::startPoint(const ui::ViewController& page, double screenHeight) {
  double y = screenHeight - kBarsHeight - kBottomDistance;
  // y grows downwards, so subtracting lifts the button: a screen height of 568 gives 568 - 64 - 50
  // = 454, and 424 on these two lists.
  if (listsNewsOrLostGoods(page)) y -= kAboveTickerLift;
  return {kStartX, y};
}

std::shared_ptr<ui::RadialMenu> PopupMenuBuilder::initPopupMenu(ui::ViewController& page,
                                                                const std::vector<std::string>& /*aryText*/,
                                                                const std::vector<std::string>& aryImage,
                                                                bool /*isNav*/) {
  const ui::Image background = ui::Image::named(kItemBackground);
  const ui::Image highlighted = ui::Image::named(kItemHighlightedBackground);
  std::vector<std::shared_ptr<ui::RadialMenuItem>> items;
  for (const std::string& name : aryImage) {
    items.push_back(std::make_shared<ui::RadialMenuItem>(background, highlighted, ui::Image::named(name), ui::Image()));
  }
  const ui::Image startBackground = ui::Image::named(kStartBackground);
  auto startButton = std::make_shared<ui::RadialMenuItem>(
      startBackground, startBackground, ui::Image::named(kStartContent), ui::Image::named(kStartHighlightedContent));
  const auto& view = page.view();
  auto menu = ui::RadialMenu::make(view->bounds(), startButton, std::move(items));
  // A page that is no RadialMenuDelegate makes the cast null, and the menu is still built, without
  // a delegate. shared_from_this needs the page to be held by a shared_ptr already, so this can't
  // run from the page's constructor.
  if (auto receiver = std::dynamic_pointer_cast<ui::RadialMenuDelegate>(page.shared_from_this())) {
    menu->setDelegate(receiver);
  }
  menu->setMenuWholeAngle(std::numbers::pi / 2);
  menu->setFarRadius(kFarRadius);
  menu->setEndRadius(kEndRadius);
  menu->setNearRadius(kNearRadius);
  menu->setAnimationDuration(kAnimationDuration);
  menu->setStartPoint(startPoint(page, ui::Window::kScreenHeight));
  view->addSubview(menu);
  return menu;
}

void PopupMenuBuilder::setAwesomeMenuItemImage(ui::RadialMenu& menu, int index, bool isFavourite) {
  const auto& items = menu.menuItems();
  // Tested while still signed: cast first, -1 would become a huge size_t. An index outside the
  // items changes nothing.
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  items[static_cast<std::size_t>(index)]->contentImageView()->setImage(
      ui::Image::named(isFavourite ? kFavouriteImage : kNotFavouriteImage));
}
