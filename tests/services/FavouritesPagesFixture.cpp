#include "FavouritesPagesFixture.h"

#include "PageRegistry.h"
#include "ui/Image.h"

FavouritesPagesFixture::FavouritesPagesFixture() {
  ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
  ui::Application::shared().launch(nullptr);
  PageRegistry::resetShared();
  navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  show(navigation);
}

FavouritesPagesFixture::~FavouritesPagesFixture() {
  PageRegistry::resetShared();
  ui::Image::setSearchPath("");
}

void FavouritesPagesFixture::standInFor(std::initializer_list<const char*> classNames) {
  for (const char* name : classNames) {
    PageRegistry::shared().add(name, [](const PageLink& link) { return std::make_shared<FavouritesStandIn>(link); });
  }
}

void FavouritesPagesFixture::push(const std::shared_ptr<ui::ViewController>& page) {
  navigation->pushViewController(page, false);
  loop().runDue();
}

std::optional<PageLink> FavouritesPagesFixture::openedLink() const {
  auto top = std::dynamic_pointer_cast<FavouritesStandIn>(navigation->topViewController());
  // Null when the root page or a page of another class is on top.
  if (!top) return std::nullopt;
  return top->link;
}
