/*
 * Opens the station advertisement page in a real navigation stack and checks its list against
 * prepared replies. The fixture fills the shared PageRegistry and puts a navigation controller in
 * the window; a test that needs a reply sets it before open(), which pushes the page and lets time
 * pass. The registry outlives a single test, so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include "LinesFixture.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "StationAdvertiseViewController.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"

namespace {

// The position at the end is the StationID that open() passes, 300; the two have to change
// together or the prepared reply no longer fits the request.
constexpr const char* kStationAds = "http://ad.test/getStationData.xhtml?page=1&rows=5&position=300";

// The id goes into the title to tell rows apart: stationAd(2) is titled 站边商家2, the text looked for
// on screen. The coordinates are strings, not numbers.
Json stationAd(int id) {
  return {{"adid", id},           {"type", "Station"},      {"title", "站边商家" + std::to_string(id)},
          {"imgurl", ""},         {"price", "10元"},        {"tel", "025-1"},
          {"address", "中山路1号"}, {"longitude", "11878000"}, {"latitude", "3204000"}};
}

class StationAdvertiseViewControllerPageTest : public LinesFixture {
 protected:
  // Registration follows the reset, which would otherwise wipe it. A plain controller serves as
  // the root, so the page is pushed on top of another one.
  StationAdvertiseViewControllerPageTest() {
    PageRegistry::resetShared();
    PageCatalogue::registerAll(PageRegistry::shared());
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
  }
  ~StationAdvertiseViewControllerPageTest() override { PageRegistry::resetShared(); }

  // Call it after the reply is set: the page's request runs within this push and the 0.1 s that
  // follow.
  std::shared_ptr<StationAdvertiseViewController> open() {
    auto page = std::dynamic_pointer_cast<StationAdvertiseViewController>(
        StationAdvertiseViewController::make(StationAdvertiseViewControllerLink{.title = "鼓楼", .StationID = "300"}));
    navigation->pushViewController(page, false);
    advance(0.1);
    return page;
  }
  // Null when the page has no list or its view is not a TableView, hence the ASSERT before the
  // first test dereferences it.
  static std::shared_ptr<ui::TableView> list(const StationAdvertiseViewController& page) {
    return std::dynamic_pointer_cast<ui::TableView>(page.tableViewAdvertise());
  }

  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(StationAdvertiseViewControllerPageTest, ListsTheStationsAdsUnderTheOpenersTitle) {
  transport().reply(kStationAds, Json{{"success", true}, {"data", {stationAd(1), stationAd(2)}}}.dump());
  auto page = open();
  EXPECT_EQ(page->title(), "鼓楼");
  EXPECT_TRUE(page->navigationItem().leftBarButtonItem());
  EXPECT_TRUE(page->navigationItem().rightBarButtonItem());
  ASSERT_TRUE(list(*page));
  EXPECT_EQ(list(*page)->numberOfRows(0), 2);
  EXPECT_TRUE(driver.isTextShown("站边商家2")) << "the rows are on screen";
  // The list ends where the page does, under the bars.
  EXPECT_EQ(page->tableViewAdvertise()->frame().height(), ui::Window::kScreenHeight - 64);
  EXPECT_EQ(transport().requestedUrlsContaining("getStationData").size(), 1u);
}

TEST_F(StationAdvertiseViewControllerPageTest, AStationWithoutAdsShowsAnEmptyListAndNoMessage) {
  transport().reply(kStationAds, R"({"success": true, "data": []})");
  auto page = open();
  EXPECT_EQ(list(*page)->numberOfRows(0), 0);
  EXPECT_TRUE(ui::Application::shared().toasts().empty());
}

// The reset undoes the constructor's registration and has to come before open(). The title still
// arrives through the link, but there is no list controller and so no request, which is why no
// reply is prepared.
TEST_F(StationAdvertiseViewControllerPageTest, WithoutTheAdListBuiltInThePageStillOpens) {
  PageRegistry::resetShared();
  auto page = open();
  EXPECT_EQ(page->title(), "鼓楼");
  EXPECT_FALSE(page->advertiseTableController());
  EXPECT_TRUE(transport().requestedUrls().empty());
}

}  // namespace
