/*
 * Gives the news tests a window with a navigation stack, numbered news items and ways to open a
 * page by its link and to pick from the round menu. The page registry and the image search path
 * are shared by the whole process, so the constructor sets them up and the destructor puts them
 * back for the next test.
 */
#include "NewsFixture.h"

#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "ui/Image.h"
#include "ui/RadialMenu.h"
#include "ui/RadialMenuItem.h"

namespace {

// The feedback page as the news pages open it: only its link matters here.
class NewsFeedbackStandIn : public ui::ViewController {};

}  // namespace

NewsFixture::NewsFixture() {
  ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
  PageRegistry::resetShared();
  PageCatalogue::registerAll(PageRegistry::shared());
  // Comes after registerAll so that this maker serves the feedback link. It shares the list behind
  // feedback_ with the fixture, which is how feedbackOpened sees each link.
  PageRegistry::shared().add<TravellingRouteTableViewLink>(
      [opened = feedback_](const TravellingRouteTableViewLink& link) -> PageRegistry::Page {
        opened->push_back(link);
        return std::make_shared<NewsFeedbackStandIn>();
      });
  navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  window->setRootViewController(navigation);
}

NewsFixture::~NewsFixture() {
  // The pages go first, while the registry that made them is still set up.
  navigation.reset();
  PageRegistry::resetShared();
  ui::Image::setSearchPath("");
}

std::string NewsFixture::serviceUrl(const std::string& operationAndQuery) {
  return std::string(kServer) + "BusService/" + operationAndQuery;
}

Json NewsFixture::newsItem(int id, const std::string& releaseTime) {
  const std::string number = std::to_string(id);
  return Json{{"ID", number},
              {"Title", "标题" + number},
              {"Content", "内容" + number},
              {"ContentHtml", "<p>正文" + number + "</p>"},
              {"RealeaseTime", releaseTime}};
}

Json NewsFixture::newsItems(int firstId, int count) {
  Json items = Json::array();
  // IDs run on from firstId: newsItems(3, 2) gives 3 and 4, and a count of 0 an empty array.
  for (int index = 0; index < count; ++index) items.push_back(newsItem(firstId + index));
  return items;
}

std::shared_ptr<ui::ViewController> NewsFixture::open(const PageLink& link) {
  auto page = PageRegistry::shared().make(link);
  if (!page) return nullptr;
  navigation->pushViewController(page, false);
  loop().runDue();
  return page;
}

std::vector<TravellingRouteTableViewLink> NewsFixture::feedbackOpened() const { return *feedback_; }

bool NewsFixture::chooseMenuItem(const std::shared_ptr<ui::RadialMenu>& menu, int index) {
  // Refuses before any tap, so a false result leaves the menu as it was.
  if (!menu || index < 0 || index >= static_cast<int>(menu->menuItems().size())) return false;
  menu->startButtonTapped();
  advance(menu->animationDuration());
  menu->itemTapped(*menu->menuItems()[static_cast<std::size_t>(index)]);
  // The menu folds again before the next choice.
  advance(menu->animationDuration());
  return true;
}
