/*
 * Checks the station search page from its link to its list, its toasts and the page a tap opens,
 * with the network answered by rules. A test sets the reply for one escaped name and calls open(),
 * which makes the page through the shared registry, pushes it and runs the loop; then it reads the
 * table, the toasts and the navigation stack. The rule must stand before open(), because the
 * request is sent and answered inside it. The registry and the application's toasts are shared
 * state: the fixture resets the registry, and the failure test counts toasts from a starting
 * number.
 */
#include <gtest/gtest.h>

#include "EachBusByZhanDianPage.h"
#include "LinesFixture.h"
#include "MlgbCell.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "ProgressHud.h"
#include "ui/Application.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"

namespace {

// The station page as the results open it: it remembers its link.
class StationPageStandIn : public ui::ViewController {
 public:
  explicit StationPageStandIn(PageLink link) : link(std::move(link)) {}
  PageLink link;
};

// A discarded memo leaves the StationMemo key out, while null or an empty text is stored under it,
// so the different kinds of missing memo reach the page as different records.
Json station(const std::string& id, const std::string& name, const Json& memo) {
  Json entry{{"StationID", id}, {"StationName", name}, {"Longitude", "118.78"}, {"Latitude", "32.04"}};
  if (!memo.is_discarded()) entry["StationMemo"] = memo;
  return entry;
}

Json noMemo() { return Json(Json::value_t::discarded); }

class EachBusByZhanDianPageTest : public LinesFixture {
 protected:
  EachBusByZhanDianPageTest() {
    ui::Application::shared().launch(nullptr);
    PageRegistry::resetShared();
    PageCatalogue::registerAll(PageRegistry::shared());
    // Added after the catalogue has registered its pages: the tap test relies on make() using this
    // later entry for the station page's name.
    PageRegistry::shared().add(EveryBusInZhanDianPageLink::kClassName,
                               [](const PageLink& link) { return std::make_shared<StationPageStandIn>(link); });
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
  }
  ~EachBusByZhanDianPageTest() override { PageRegistry::resetShared(); }

  // Takes the name already percent-escaped and changes nothing in it, so a test spells out the
  // exact text the request must carry.
  static std::string stationsUrl(const std::string& escapedName) {
    return serviceUrl("Query_StaByStationNameOri/?StationName=" + escapedName);
  }

  // The page as the query home opens it, after its loading.
  std::shared_ptr<EachBusByZhanDianPage> open(const std::string& keyword = "鼓楼") {
    auto page = std::dynamic_pointer_cast<EachBusByZhanDianPage>(
        PageRegistry::shared().make(EachBusByZhanDianPageLink{.title = "相关站点", .Keyword = keyword}));
    navigation->pushViewController(page, false);
    loop().runDue();
    return page;
  }

  static std::shared_ptr<MlgbCell> row(const EachBusByZhanDianPage& page, int index) {
    // The cast gives null for a cell of another type; the caller asserts on it before reading the
    // labels.
    return std::dynamic_pointer_cast<MlgbCell>(page.table()->cellForRow({0, index}));
  }

  std::shared_ptr<ui::NavigationController> navigation;
};

// Mended: {} and stations without their id were nameless rows; they are no stations.
TEST_F(EachBusByZhanDianPageTest, ListsEveryMatchWithItsMemoTrimmedOrTheNoMemoText) {
  const std::string gulou = "%E9%BC%93%E6%A5%BC";
  // Nine entries go in and six rows come out: the first three have no id or an empty one, so row 0
  // is station 1. The memos of the rest are a plain text, absent, null, empty, blanks only, and a
  // text with blanks around it that must lose them.
  transport().reply(stationsUrl(gulou),
                    Json::array({Json::object(), Json{{"StationName", "无号"}}, station("", "空号", "北口"),
                                 station("1", "鼓楼", "北口"), station("2", "鼓楼南", noMemo()),
                                 station("3", "鼓楼东", nullptr), station("4", "鼓楼西", ""),
                                 station("5", "鼓楼广场", " \t  "), station("6", "鼓楼医院", "\t 中山路 88 号  ")})
                        .dump());
  auto page = open();
  EXPECT_EQ(page->title(), "相关站点");
  EXPECT_FALSE(window->viewWithTag(ProgressHud::kTag));
  ASSERT_EQ(page->table()->numberOfRows(0), 6);
  EXPECT_EQ(page->table()->rectForRow({0, 1}).height(), 40);

  const std::vector<std::pair<std::string, std::string>> shown = {
      {"鼓楼", "描述：北口"},       {"鼓楼南", "描述：暂无描述"},   {"鼓楼东", "描述：暂无描述"},
      {"鼓楼西", "描述：暂无描述"}, {"鼓楼广场", "描述：暂无描述"}, {"鼓楼医院", "描述：中山路 88 号"}};
  for (std::size_t index = 0; index < shown.size(); ++index) {
    SCOPED_TRACE(index);
    auto cell = row(*page, static_cast<int>(index));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel()->text(), shown[index].first);
    EXPECT_EQ(cell->memoLabel()->text(), shown[index].second);
  }
  EXPECT_FALSE(driver.isTextShown("无号"));
  EXPECT_TRUE(ui::Application::shared().toasts().empty());
}

TEST_F(EachBusByZhanDianPageTest, TheTypedNameReachesTheServiceAsOneParameterValue) {
  // Traced from "A&B 站=1#%": & becomes %26, the space %20, 站 %E7%AB%99, = %3D, # %23 and % %25.
  // Left raw, the & would end the parameter and the # would cut off the rest of the query.
  transport().reply(stationsUrl("A%26B%20%E7%AB%99%3D1%23%25"), Json::array({station("9", "A&B 站", "")}).dump());
  auto page = open("A&B 站=1#%");
  EXPECT_EQ(transport().requestedUrlsContaining("Query_StaByStationNameOri").size(), 1u);
  EXPECT_EQ(page->table()->numberOfRows(0), 1);
}

TEST_F(EachBusByZhanDianPageTest, NoMatchAndFailuresToastApartAndLeaveTheListEmpty) {
  struct Case {
    const char* name;
    bool fails;
    double delay;
    const char* body;
    int status;
    const char* toast;
  };
  // Only an empty list the service really sent means no such station.
  const Case cases[] = {{"empty", false, 0, "[]", 200, "该站点不存在"},
                        {"no records", false, 0, R"([null, 1, "x"])", 200, "该站点不存在"},
                        {"no stations", false, 0,
                         R"([{}, {"StationName":"鼓楼"}, {"StationID":null}, {"StationID":""}])", 200, "该站点不存在"},
                        {"server error", false, 0, "[]", 500, "网络连接不畅"},
                        {"garbage", false, 0, "<html>busy</html>", 200, "网络连接不畅"},
                        {"object", false, 0, R"({"StationID":"1"})", 200, "网络连接不畅"},
                        {"cut off", false, 0, R"([{"StationID":"1","StationName":"鼓)", 200, "网络连接不畅"},
                        {"time-out", false, 6, "[]", 200, "网络连接不畅"},
                        {"no connection", true, 0, "", 200, "网络连接不畅"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one URL, so the rule of the case before is dropped first and cannot answer
    // this one.
    transport().clearRules();
    const std::string url = stationsUrl("%E9%BC%93%E6%A5%BC");
    if (c.fails) {
      transport().fail(url);
    } else if (c.delay > 0) {
      // The reply is due after 6 seconds, yet the failure toast is expected as soon as open()
      // returns, without the test moving the clock itself.
      transport().replyAfter(url, c.delay, c.body, c.status);
    } else {
      transport().reply(url, c.body, c.status);
    }
    // Toasts pile up over the cases, so each case compares with the count before its own page
    // opened: one more toast, and the newest has the expected text.
    const std::size_t toastsBefore = ui::Application::shared().toasts().size();
    auto page = open();
    const auto& toasts = ui::Application::shared().toasts();
    ASSERT_EQ(toasts.size(), toastsBefore + 1);
    EXPECT_EQ(toasts.back().text, c.toast);
    EXPECT_EQ(page->table()->numberOfRows(0), 0);
    EXPECT_FALSE(window->viewWithTag(ProgressHud::kTag));
    EXPECT_EQ(navigation->topViewController(), page);
    // Takes this page off the stack so that the next case again pushes onto the root controller
    // alone.
    navigation->popViewController(false);
  }
}

TEST_F(EachBusByZhanDianPageTest, ATappedStationOpensItsStationPageAndOneMatchOpensNothingByItself) {
  // The leading zeros show that the id travels as text: read as a number, "0012" would reach the
  // next page as 12.
  transport().reply(stationsUrl("%E9%BC%93%E6%A5%BC"), Json::array({station("0012", "鼓楼", "北口")}).dump());
  auto page = open();
  EXPECT_EQ(navigation->topViewController(), page);

  ASSERT_TRUE(driver.selectRow(0, 0));
  auto opened = std::dynamic_pointer_cast<StationPageStandIn>(navigation->topViewController());
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->link, PageLink(EveryBusInZhanDianPageLink{.StationID = "0012", .title = "鼓楼"}));
  // The tapped row must not stay selected, or it would still be marked when the rider comes back.
  EXPECT_FALSE(page->table()->indexPathForSelectedRow());
}

TEST_F(EachBusByZhanDianPageTest, ItsOwnBackButtonReturnsToTheQueryAndTheBarHasNoOtherButton) {
  transport().reply(stationsUrl("%E9%BC%93%E6%A5%BC"), "[]");
  auto page = open();
  ASSERT_TRUE(page->navigationItem().leftBarButtonItem());
  EXPECT_FALSE(page->navigationItem().rightBarButtonItem());
  auto back = std::dynamic_pointer_cast<ui::Button>(page->navigationItem().leftBarButtonItem()->customView());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->frame().size, (ui::Size{44, 44}));
  EXPECT_EQ(back->backgroundImage().name(), "back.png");
  back->sendActions(ui::ControlEvent::TouchUpInside);
  loop().runDue();
  // One controller left means that the page was popped and the root shows again.
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace
