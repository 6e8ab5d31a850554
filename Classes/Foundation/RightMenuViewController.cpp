/*
 * Builds a two-entry drop-down menu and opens the chosen page after the menu has closed. An
 * entry's action writes its choice to the store under kLastSelectedKey; the close handler reads it
 * back, pushes the matching page and resets the key. The store is the only link between the two
 * steps.
 */
#include "RightMenuViewController.h"

#include "PageRegistry.h"
#include "PublicMethod.h"
#include "SideMenuRules.h"
#include "ui/DropDownMenu.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"

namespace {

ui::DropDownMenuItem entry(int tag, const char* title, const char* image, const char* choice) {
  ui::DropDownMenuItem item;
  item.tag = tag;
  item.title = title;
  item.image = ui::Image::named(image);
  // The lambda keeps the bare pointer, so choice must outlive the item; the callers pass static
  // constants.
  item.action = [choice](const ui::DropDownMenuItem&) {
    PublicMethod::setObject(Json(choice), RightMenuViewController::kLastSelectedKey);
  };
  return item;
}

std::string storedChoice() {
  const Value stored = PublicMethod::getObjectForKey(RightMenuViewController::kLastSelectedKey);
  // A missing or non-string value becomes an empty string, which matches neither choice.
  return stored && stored->is_string() ? stored->get<std::string>() : std::string();
}

}  // namespace

std::vector<ui::DropDownMenuItem> RightMenuViewController::entries() {
  return {entry(0, "设置", kSettingsImage, kSettingsChoice), entry(1, "关于", kAboutImage, kAboutChoice)};
}

void RightMenuViewController::viewDidLoad() {
  menu_ = ui::DropDownMenu::make(entries());
  ui::DropDownMenuStyle& style = menu_->style();
  style.separatorImage = ui::Image::named(kSeparatorImage);
  style.liveBlur = true;
  style.liveBlurDarkStyle = true;
  style.imageOffset = {5, -1};
  style.waitUntilAnimationIsComplete = false;
  menu_->setClosePreparationBlock([](ui::DropDownMenu&) {});
  // The menu lives as long as this controller; it must not keep it alive.
  std::weak_ptr<RightMenuViewController> weak = weakSelf(this);
  menu_->setCloseCompletionHandler([weak](ui::DropDownMenu&) {
    if (auto self = weak.lock()) self->menuDidClose();
  });
}

void RightMenuViewController::didMoveToParentViewController(ui::ViewController& parent) {
  auto* container = dynamic_cast<ui::SideMenuController*>(&parent);
  // A container may take this controller in under another role, so the rules go on only when it is
  // the right menu.
  if (container && container->rightMenuViewController().get() == this) SideMenuRules::install(*container);
}

void RightMenuViewController::menuDidClose() {
  const std::string choice = storedChoice();
  if (choice == kSettingsChoice) pushPage(SettingsLink{});
  if (choice == kAboutChoice) pushPage(AbuoutUsLink{});
  // Without this reset, closing the menu later with no choice would push the previous page again.
  // It runs even when pushPage found no navigation controller.
  PublicMethod::setObject(Json(kNoChoice), kLastSelectedKey);
}

void RightMenuViewController::pushPage(const PageLink& link) {
  auto container = sideMenuViewController();
  if (!container) return;
  auto navigation = container->contentNavigation();
  if (!navigation) return;
  // Pages not built into this application open nothing.
  PageRegistry::shared().push(link, navigation.get());
}
