/*
 * Builds the page world for these tests and offers helpers that open pages, work the popup menu
 * and read back results. Helpers run the loop or move the clock themselves, so a test can check
 * the outcome straight after the call.
 */
#include "AboutPagesFixture.h"

#include <algorithm>

#include "InterfaceByteCounters.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "share/ShareOutbox.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RadialMenu.h"
#include "ui/RadialMenuItem.h"

namespace {

// The feedback page as the about page opens it: only its link matters here.
class AboutFeedbackStandIn : public ui::ViewController {};

}  // namespace

AboutPagesFixture::AboutPagesFixture() {
  ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
  PageRegistry::resetShared();
  PageCatalogue::registerAll(PageRegistry::shared());
  PageRegistry::shared().add<TravellingRouteTableViewLink>(
      [opened = feedback_](const TravellingRouteTableViewLink& link) -> PageRegistry::Page {
        opened->push_back(link);
        return std::make_shared<AboutFeedbackStandIn>();
      });
  // The values are read afresh at each call, so setInterfaces also affects pages that are already
  // open.
  platform::InterfaceByteCounters::setReader([interfaces = interfaces_] { return *interfaces; });
  navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  window->setRootViewController(navigation);
}

AboutPagesFixture::~AboutPagesFixture() {
  // The fixture lets go of the stack before the registry is reset.
  navigation.reset();
  PageRegistry::resetShared();
  ui::Image::setSearchPath("");
}

std::shared_ptr<ui::ViewController> AboutPagesFixture::openPage(const PageLink& link) {
  auto page = PageRegistry::shared().make(link);
  if (!page) return nullptr;
  navigation->pushViewController(page, false);
  loop().runDue();
  return page;
}

bool AboutPagesFixture::chooseMenuItem(const std::shared_ptr<ui::RadialMenu>& menu, int index) {
  if (!menu || index < 0 || index >= static_cast<int>(menu->menuItems().size())) return false;
  // The menu must finish opening before an item is tapped, so the clock moves on by one animation,
  // and by another for the closing.
  menu->startButtonTapped();
  advance(menu->animationDuration());
  menu->itemTapped(*menu->menuItems()[static_cast<std::size_t>(index)]);
  advance(menu->animationDuration());
  return true;
}

std::vector<std::filesystem::path> AboutPagesFixture::outbox() {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code a missing folder gives an empty list and no exception.
  for (const auto& entry : std::filesystem::directory_iterator(share::ShareOutbox::folder(), error))
    files.push_back(entry.path());
  // Directory order is unspecified, so sorting keeps the results stable.
  std::sort(files.begin(), files.end());
  return files;
}

std::string AboutPagesFixture::barImage(const std::shared_ptr<ui::BarButtonItem>& item) {
  if (!item) return {};
  auto button = std::dynamic_pointer_cast<ui::Button>(item->customView());
  if (!button) return item->image().name();
  // A button without an image of its own answers with its background's name.
  return button->image().name().empty() ? button->backgroundImage().name() : button->image().name();
}

void AboutPagesFixture::setInterfaces(std::optional<std::vector<platform::InterfaceTraffic>> interfaces) {
  *interfaces_ = std::move(interfaces);
}
