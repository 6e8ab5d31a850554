#include "AdsFixture.h"

#include "PageRegistry.h"
#include "ui/Image.h"

AdsFixture::AdsFixture() {
  ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");
  PageRegistry::resetShared();
  PageRegistry::shared().add<BusroutesPageLink>(
      [](const BusroutesPageLink& link) { return std::make_shared<adstest::BusroutesPage>(link); });
  // The stack starts with an empty root page, so a test's first pushed page is the second one on
  // it.
  navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  show(navigation);
}

AdsFixture::~AdsFixture() { PageRegistry::resetShared(); }

// The texts follow from the id: ad(12) is 商家12 at 12元起 with the number 025-812. The coordinates
// are the same for all ids.
Json AdsFixture::ad(int id, const std::string& type) {
  const std::string number = std::to_string(id);
  return Json{{"adid", id},
              {"type", type},
              {"title", "商家" + number},
              {"imgurl", "http://ad.test/img/" + number + ".png"},
              {"price", number + "元起"},
              {"tel", "025-8" + number},
              {"address", "中山路" + number + "号"},
              {"longitude", "11879000"},
              {"latitude", "3204500"}};
}

std::string AdsFixture::page(int first, int count) {
  Json data = Json::array();
  for (int id = first; id < first + count; ++id) data.push_back(ad(id));
  return Json{{"success", true}, {"data", data}}.dump();
}

std::string AdsFixture::cityUrl(int page) {
  return std::string(kAdServer) + "getCityData.xhtml?page=" + std::to_string(page) + "&rows=5";
}

std::string AdsFixture::clickUrl(const std::string& adid, const std::string& location) {
  return std::string(kAdServer) + "updateClickNum.xhtml?id=" + adid + "&location=" + location;
}

const BusroutesPageLink* AdsFixture::openedRoute() const {
  auto top = std::dynamic_pointer_cast<adstest::BusroutesPage>(navigation->topViewController());
  // The pointer leads into the page on top and is valid only while that page lives; it is null
  // when another page is on top.
  return top ? &top->link : nullptr;
}

std::vector<std::string> AdsFixture::toasts() const {
  std::vector<std::string> texts;
  for (const auto& toast : ui::Application::shared().toasts()) texts.push_back(toast.text);
  return texts;
}
