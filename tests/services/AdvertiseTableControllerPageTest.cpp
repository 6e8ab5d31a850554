/*
 * Exercises the list of ads in both its kinds, from loading pages to the buttons in a row.
 * Requests go out on the loop's next turn, so a test sets the reply, triggers the load and
 * advances the clock before it looks at rows. A load from the top replaces the rows and one from
 * the bottom appends to them, while the number of entries in a reply decides whether more may be
 * asked for. Row buttons lead to an alert, a click report or the plan list, and take the rider's
 * position from the shared DemoPoiObject.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "AdvertiseTableCell.h"
#include "AdvertiseTableController.h"
#include "DemoPoiObject.h"
#include "DemoTableFooterView.h"
#include "DemoTableHeaderView.h"
#include "ProgressHud.h"
#include "PullToRefreshTableController.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"

namespace {

// The city's ads, embedded in a page as the bus query home embeds them:
// the list's view placed 504 points high under the bars.
class AdvertiseTableControllerPageTest : public AdsFixture {
 protected:
  // The filter becomes a StationRecord, from which the station list takes its StationID; the city
  // list works with the empty default. Each call pushes another host page, so after several calls
  // the newest list is the one on top.
  std::shared_ptr<AdvertiseTableController> embed(const std::string& type = "City",
                                                  const Json& filter = Json::object()) {
    auto list = std::dynamic_pointer_cast<AdvertiseTableController>(AdvertiseTableController::make(
        AdvertiseTableControllerLink{.QueryType = type, .QueryFilter = StationRecord::from(filter)}));
    auto host = std::make_shared<ui::ViewController>();
    navigation->pushViewController(host, false);
    list->view()->setFrame({0, 0, 320, 504});
    host->view()->addSubview(list->view());
    hosts.push_back(host);
    return list;
  }
  // Embeds the city list and lets its first page come.
  std::shared_ptr<AdvertiseTableController> loaded(int count = 5) {
    // The reply is set before the list is embedded because the first load starts by itself. Five
    // ads make a full page; with a smaller count the list ends at once.
    transport().reply(cityUrl(1), page(1, count));
    auto list = embed();
    advance(0.1);
    return list;
  }
  // Reads the list's data rather than its cells, so rows outside the visible part are included.
  static std::vector<std::string> titles(const AdvertiseTableController& list) {
    std::vector<std::string> found;
    for (const auto& ad : list.aryData()) found.push_back(ad.title);
    return found;
  }
  static std::shared_ptr<AdvertiseTableCell> row(const AdvertiseTableController& list, int index) {
    // The result is null when the table gives no cell of this type, so callers assert it before
    // use.
    return std::dynamic_pointer_cast<AdvertiseTableCell>(list.table()->cellForRow({0, index}));
  }
  // The page number is followed by "&rows=5" in the address, so counting page 1 does not also
  // count page 10.
  std::size_t cityRequests(int pageNumber) { return transport().requestedUrlsContaining(cityUrl(pageNumber)).size(); }

  std::vector<std::shared_ptr<ui::ViewController>> hosts;
};

using Titles = std::vector<std::string>;

TEST_F(AdvertiseTableControllerPageTest, LoadsTheFirstPageAtOnceAndFurtherPagesWhileTheyComeBackFull) {
  // Five ads fill page 1 and allow another load; the four of page 2 fall short of a full page and
  // end the list at nine.
  transport().reply(cityUrl(1), page(1, 5));
  transport().reply(cityUrl(2), page(6, 4));
  auto list = embed();
  // The header already shows the loading text although no request has left yet.
  EXPECT_EQ(list->pullList()->header()->title()->text(), "加载中...");
  EXPECT_EQ(cityRequests(1), 0u) << "asked on the next turn of the loop";
  advance(0.1);
  EXPECT_EQ(cityRequests(1), 1u);
  EXPECT_EQ(list->aryData().size(), 5u);
  EXPECT_EQ(list->table()->numberOfRows(0), 5);
  EXPECT_TRUE(list->pullList()->canLoadMore());
  // Only the beginning is compared, since the rest of the text depends on the time of the update.
  EXPECT_EQ(list->pullList()->header()->time()->text().rfind("最后更新: ", 0), 0u);

  // A finger pulls the list past its end: page 2, four ads, ends the list.
  ASSERT_TRUE(driver.pullUp()) << driver.lastError();
  advance(0.1);
  EXPECT_EQ(cityRequests(2), 1u);
  EXPECT_EQ(list->aryData().size(), 9u);
  EXPECT_EQ(list->aryData().back().title, "商家9");
  EXPECT_FALSE(list->pullList()->canLoadMore());
  EXPECT_TRUE(list->pullList()->footer()->infoLabel()->isHidden());
  // The result is ignored on purpose: whether the gesture takes hold does not matter, only that
  // page 3 is never asked for.
  driver.pullUp();
  advance(0.1);
  EXPECT_EQ(transport().requestedUrlsContaining("page=3").size(), 0u);

  // Pulled down, the list starts again from page 1.
  transport().reply(cityUrl(1), page(20, 2));
  ASSERT_TRUE(driver.pullDown()) << driver.lastError();
  advance(0.1);
  // The two new ads replace all nine old ones instead of joining them.
  EXPECT_EQ(titles(*list), (Titles{"商家20", "商家21"}));
}

TEST_F(AdvertiseTableControllerPageTest, EachReplyDecidesTheRowsAndWhetherMoreMayBeLoaded) {
  // Each case gives the reply to page 2, the rows expected afterwards and whether more may be
  // loaded. The last value follows the number of entries in the reply, not the rows made of them:
  // three entries with one usable ad end the list, six entries with one usable ad do not.
  const struct {
    const char* name;
    std::string second;
    Titles rows;
    bool more;
  } cases[] = {
      {"a full second page",
       page(6, 5),
       {"商家1", "商家2", "商家3", "商家4", "商家5", "商家6", "商家7", "商家8", "商家9", "商家10"},
       true},
      {"an empty second page",
       R"({"success": true, "data": []})",
       {"商家1", "商家2", "商家3", "商家4", "商家5"},
       false},
      {"a second page without data", R"({"success": true})", {"商家1", "商家2", "商家3", "商家4", "商家5"}, false},
      {"success false still counts",
       Json{{"success", false}, {"data", {ad(6)}}}.dump(),
       {"商家1", "商家2", "商家3", "商家4", "商家5", "商家6"},
       false},
      {"entries that are no ads are skipped",
       R"({"success": 1, "data": [7, "x", {"adid": 8, "title": "商家8"}]})",
       {"商家1", "商家2", "商家3", "商家4", "商家5", "商家8"},
       false},
      // Mended: {} and ads without their id made blank rows.
      {"entries without an id are no ads",
       R"({"success": 1, "data": [{}, null, {"title": "无号"}, {"adid": null, "title": "空号"}, {"adid": "", "title": "空号"},
                                  {"adid": 8, "title": "商家8"}]})",
       {"商家1", "商家2", "商家3", "商家4", "商家5", "商家8"},
       true},  // six entries are a full page, whatever became a row
  };
  for (const auto& c : cases) {
    // A fresh list for each case keeps the rows of the case before out of the comparison; it
    // always starts with 商家1 to 商家5.
    auto list = loaded();
    transport().reply(cityUrl(2), c.second);
    // Called directly instead of through a gesture, so the case depends on the reply alone.
    list->addItemsOnBottom();
    advance(0.1);
    EXPECT_EQ(titles(*list), c.rows) << c.name;
    EXPECT_EQ(list->pullList()->canLoadMore(), c.more) << c.name;
  }
}

TEST_F(AdvertiseTableControllerPageTest, FailuresAndRepliesWithoutSuccessChangeNoRowAndShowNothing) {
  // The cases cover replies that arrive but cannot be used and one request that gets no reply at
  // all. For the latter the fails flag is set, and its body and status are not used.
  const struct {
    const char* name;
    std::string body;
    int status;
    bool fails;
  } cases[] = {
      {"no success key", Json{{"data", {ad(30), ad(31)}}}.dump(), 200, false},
      {"an array", "[]", 200, false},
      {"a server error", "<html>500</html>", 500, false},
      {"garbage", "not json at all", 200, false},
      {"no connection", "", 0, true},
  };
  for (const auto& c : cases) {
    // The list has to load before the bad reply is set, because both use the address of page 1.
    // The next round's loaded() puts the good reply back.
    auto list = loaded();
    // The embedding page's progress overlay goes with the reply.
    ProgressHud::show(list->view(), "加载中...");
    if (c.fails) {
      transport().fail(cityUrl(1));
    } else {
      transport().reply(cityUrl(1), c.body, c.status);
    }
    list->addItemsOnTop();
    advance(0.1);
    // A reload clears nothing in advance: the old five rows stay until a usable reply replaces
    // them.
    EXPECT_EQ(list->aryData().size(), 5u) << c.name;
    EXPECT_EQ(list->table()->numberOfRows(0), 5) << c.name;
    // The overlay has to go after a failure too, or it would stay over the embedding page for
    // good.
    EXPECT_FALSE(list->view()->viewWithTag(ProgressHud::kTag)) << c.name;
    EXPECT_TRUE(toasts().empty()) << c.name;
  }
}

TEST_F(AdvertiseTableControllerPageTest, AFailedPullUpAsksForTheSamePageAgain) {
  auto list = loaded();
  // A failed load must not move the page counter on. Otherwise the next pull would ask for page 3
  // and the ads of page 2 would be missing from the list.
  transport().fail(cityUrl(2));
  list->addItemsOnBottom();
  advance(0.1);
  EXPECT_EQ(list->aryData().size(), 5u);
  EXPECT_TRUE(list->pullList()->canLoadMore());
  transport().reply(cityUrl(2), page(6, 2));
  list->addItemsOnBottom();
  advance(0.1);
  // One request failed and one succeeded, both for page 2; the rows are then 5 + 2 = 7.
  EXPECT_EQ(cityRequests(2), 2u);
  EXPECT_EQ(transport().requestedUrlsContaining("page=3").size(), 0u);
  EXPECT_EQ(list->aryData().size(), 7u);
}

TEST_F(AdvertiseTableControllerPageTest, ALateReplyForAnEarlierRequestNeverReplacesANewerList) {
  auto list = loaded();
  // A slow reload, then a quick one: the slow reply comes last and is dropped.
  transport().replyAfter(cityUrl(1), 5, page(40, 5));
  list->addItemsOnTop();
  // This short step sends the slow request before its reply is replaced below, so it keeps its own
  // answer, 商家40 to 商家44, due after 5 seconds.
  advance(0.1);
  transport().reply(cityUrl(1), page(50, 3));
  list->addItemsOnTop();
  advance(0.1);
  EXPECT_EQ(titles(*list), (Titles{"商家50", "商家51", "商家52"}));
  // Passes the moment when the slow reply arrives. The three newer rows must stand unchanged.
  advance(6);
  EXPECT_EQ(titles(*list), (Titles{"商家50", "商家51", "商家52"}));

  // A page 2 still on its way when the list is reloaded is dropped too.
  auto other = loaded();
  transport().replyAfter(cityUrl(2), 5, page(6, 5));
  other->addItemsOnBottom();
  // Page 2 is on its way from here on and due after 5 seconds, while the reload below is answered
  // first.
  advance(0.1);
  transport().reply(cityUrl(1), page(60, 5));
  other->addItemsOnTop();
  advance(6);
  // Ten rows would mean that the old page 2 had been appended to the new page 1.
  EXPECT_EQ(other->aryData().size(), 5u);
  EXPECT_EQ(other->aryData().front().title, "商家60");
}

TEST_F(AdvertiseTableControllerPageTest, TheStationListAsksByTheEscapedStationAndAnUnknownKindAsksNothing) {
  // The station id "30 0/1" has to be escaped in the query: the space becomes %20 and the slash
  // %2F.
  const std::string stationUrl = std::string(kAdServer) + "getStationData.xhtml?page=1&rows=5&position=30%200%2F1";
  transport().reply(stationUrl, page(1, 2));
  auto station = embed("Station", Json{{"StationID", "30 0/1"}});
  advance(0.1);
  EXPECT_EQ(transport().requestedUrlsContaining("getStationData").size(), 1u);
  EXPECT_EQ(station->aryData().size(), 2u);

  // A station id that came as a number is written in decimal.
  transport().reply(std::string(kAdServer) + "getStationData.xhtml?page=1&rows=5&position=300", page(1, 1));
  auto numbered = embed("Station", Json{{"StationID", 300}});
  advance(0.1);
  EXPECT_EQ(numbered->aryData().size(), 1u);

  // Clears the record of the two station lists, so that any ".xhtml" address found below must come
  // from the unknown kind.
  transport().clearRecord();
  auto unknown = embed("Line");
  advance(0.1);
  EXPECT_TRUE(transport().requestedUrlsContaining(".xhtml").empty());
  EXPECT_EQ(unknown->table()->numberOfRows(0), 0);
  // A list that never asked must not offer to load more either.
  EXPECT_FALSE(unknown->pullList()->canLoadMore());
}

TEST_F(AdvertiseTableControllerPageTest, ARowShowsItsAdAndATapOnlyDeselectsIt) {
  auto list = loaded(3);
  auto cell = row(*list, 1);
  // Rows count from 0 and ad ids from 1, so row 1 holds ad 2.
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->lbTitle()->text(), "商家2");
  EXPECT_EQ(cell->lbPrice()->text(), "2元起");
  EXPECT_EQ(cell->btTel()->title(), "025-82");
  EXPECT_EQ(cell->btAddress()->title(), "中山路2号");
  EXPECT_EQ(cell->queryType(), "City");
  EXPECT_FALSE(cell->ivImage()->image().isEmpty()) << "the placeholder while the picture loads";
  EXPECT_EQ(list->heightForRow(*list->table(), {0, 1}), AdvertiseTableCell::kRowHeight);

  ASSERT_TRUE(driver.selectRow(0, 1)) << driver.lastError();
  // The selection is taken back at once, so no row stays marked after the tap.
  EXPECT_FALSE(list->table()->indexPathForSelectedRow());
  // The two pages are the fixture's empty root and the page that embeds the list.
  EXPECT_EQ(navigation->viewControllers().size(), 2u) << "nothing opens";
}

TEST_F(AdvertiseTableControllerPageTest, ThePhoneButtonCallsAfterAskingAndReportsTheClick) {
  auto list = loaded(2);
  transport().reply(std::string(kAdServer) + "updateClickNum.xhtml*", R"({"success": true})");
  ASSERT_TRUE(driver.tapText("025-81")) << driver.lastError();
  ASSERT_TRUE(driver.pressAlertButton("取消")) << driver.lastError();
  // Asking alone is not a click: the report waits for the confirmation, so a cancelled call leaves
  // the count at 0.
  EXPECT_EQ(clickReports(), 0u);

  ASSERT_TRUE(driver.tapText("025-81"));
  EXPECT_TRUE(driver.isAlertShown("拨打电话"));
  EXPECT_TRUE(driver.isAlertShown("您确定要拨打当前的服务电话吗？"));
  ASSERT_TRUE(driver.pressAlertButton("确定"));
  EXPECT_EQ(ui::Application::shared().openedURLs(), std::vector<std::string>{"tel://025-81"});
  // Ad 1 from the city list is reported with location 1.
  EXPECT_EQ(transport().requestedUrlsContaining(clickUrl("1", "1")).size(), 1u);
}

TEST_F(AdvertiseTableControllerPageTest, WithoutANumberConfirmingOnlyReportsAndTheStationListReportsAsTwo) {
  Json noTel = ad(7);
  noTel["tel"] = "";
  transport().reply(std::string(kAdServer) + "getStationData.xhtml*",
                    Json{{"success", true}, {"data", {noTel}}}.dump());
  auto list = embed("Station", Json{{"StationID", "300"}});
  advance(0.1);
  auto cell = row(*list, 0);
  ASSERT_TRUE(cell);
  // With an empty number the button has no text to tap by, so its handler is called directly.
  cell->btTel_TouchUpInside();
  ASSERT_TRUE(driver.pressAlertButton("确定"));
  EXPECT_TRUE(ui::Application::shared().openedURLs().empty());
  // The ad's own type is still "City" here, so the 2 comes from the kind of list it is shown in.
  // The detail page differs, as it goes by the ad's type.
  EXPECT_EQ(transport().requestedUrlsContaining(clickUrl("7", "2")).size(), 1u);
}

TEST_F(AdvertiseTableControllerPageTest, TheAddressButtonRoutesFromTheKnownPositionToTheAdvertiser) {
  auto list = loaded(2);
  // No position known yet: only the toast.
  ASSERT_TRUE(driver.tapText("中山路1号"));
  EXPECT_EQ(toasts(), std::vector<std::string>{"请您先进入地图开启定位"});
  EXPECT_EQ(clickReports(), 0u);
  EXPECT_FALSE(openedRoute());

  DemoPoiObject::sharedDemoPoiObject().setNowlocation({32.04, 118.78});
  ASSERT_TRUE(driver.tapText("中山路1号"));
  // The link belongs to the page on top of the stack, so it may be read here only because nothing
  // pops that page in the meantime.
  const BusroutesPageLink* route = openedRoute();
  ASSERT_TRUE(route);
  EXPECT_EQ(route->BeginPoint, (Coordinate2D{.latitude = 32.04, .longitude = 118.78}));
  EXPECT_EQ(route->BeginPointName, "我的位置");
  EXPECT_EQ(route->OverPoint, (Coordinate2D{.latitude = 32.045, .longitude = 118.79}))
      << "whole units of 1/100000 degree become degrees";
  EXPECT_EQ(route->OverPointName, "商家1");
  EXPECT_EQ(transport().requestedUrlsContaining(clickUrl("1", "1")).size(), 1u);
}

TEST_F(AdvertiseTableControllerPageTest, AnAdWithoutAPositionOnlyReportsTheClick) {
  Json noPlace = ad(3);
  // One missing coordinate is enough to rule out a route; the latitude of this ad is still filled
  // in.
  noPlace["longitude"] = "";
  // The second ad gives its position in degrees already. It shows that the division by 100000 is
  // not applied to such values, which would turn 32.1 into 0.000321.
  Json degrees = ad(4);
  degrees["longitude"] = "118.8";
  degrees["latitude"] = "32.1";
  transport().reply(cityUrl(1), Json{{"success", true}, {"data", {noPlace, degrees}}}.dump());
  auto list = embed();
  advance(0.1);
  // The position is known, so the missing route below is due to the ad and not to the rider.
  DemoPoiObject::sharedDemoPoiObject().setNowlocation({32.04, 118.78});
  ASSERT_TRUE(driver.tapText("中山路3号"));
  EXPECT_FALSE(openedRoute());
  EXPECT_EQ(transport().requestedUrlsContaining(clickUrl("3", "1")).size(), 1u);

  // The first tap opened nothing, so the list is still on top and its second row can be tapped.
  ASSERT_TRUE(driver.tapText("中山路4号"));
  ASSERT_TRUE(openedRoute());
  EXPECT_EQ(openedRoute()->OverPoint, (Coordinate2D{.latitude = 32.1, .longitude = 118.8})) << "degrees pass unchanged";
}

}  // namespace
