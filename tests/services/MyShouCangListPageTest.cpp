/*
 * Runs the favourites page on a driven screen. A test first fills the stored lists, then opens the
 * page, which reads them as it comes into view, and taps tabs, rows, delete buttons or the footer.
 * The outcome is checked in the page's rows, in the link of the page opened next and in what the
 * store still holds. The lines tab joins two stored lists into one run of rows, so many checks
 * guard the step from a row number back to the right list and entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FavouritesAndHistories.h"
#include "FavouritesPagesFixture.h"
#include "MyShouCangList.h"
#include "PageLinkPrinter.h"
#include "PublicMethod.h"
#include "RecordFields.h"
#include "ui/ImageView.h"
#include "ui/TableView.h"

namespace {

// The title is Json and not a string, so that a test can also store a null title.
Json news(const std::string& id, const Json& title) { return {{"ID", id}, {"Title", title}, {"Content", "正文"}}; }

class MyShouCangListPageTest : public FavouritesPagesFixture {
 protected:
  MyShouCangListPageTest() {
    // Rows lead to these four pages: a line, a station, a news item and a saved plan. The tests
    // look at the link such a page is opened with, not at the page itself.
    standInFor({"EachBusListPage", "EveryBusInZhanDianPage", "AdvertisingDetail", "BusroutesPageDetail"});
  }

  // Two line favourites (the whole line saved last, so it comes first) and a station.
  static void saveLinesAndStation() {
    // Station 300 is used by this line favourite and by the station favourite below. A row matched
    // by station ID alone would therefore reach into the wrong list, which the deletion test would
    // notice.
    FavouritesAndHistories::saveFavouriteRouteStation("12", "12路", "1", "火车站", "300", "鼓楼");
    FavouritesAndHistories::saveFavouriteRoute("34", "34路", "2", "新街口");
    FavouritesAndHistories::saveFavouriteStation("鼓楼站", Json{{"StationID", "300"}, {"StationName", "鼓楼"}});
  }

  // Call this after the favourites are saved, because the page fills its rows while coming into
  // view. A later change to the store shows only once the page reads again.
  std::shared_ptr<MyShouCangList> open() {
    auto page = std::dynamic_pointer_cast<MyShouCangList>(MyShouCangList::make(MyShouCangListLink{}));
    push(page);
    return page;
  }

  // Keeps the order of the rows, so one comparison with a full list checks their texts, number and
  // order together.
  static std::vector<std::string> rows(const MyShouCangList& page) {
    std::vector<std::string> texts;
    for (const auto& row : page.infoArray()) texts.push_back(row.text);
    return texts;
  }
  // The row counts through the whole joined list and not within its lines or stations: with two
  // lines saved, the first station is row 2.
  bool tapDelete(int row) { return driver.tapTag(MyShouCangList::kDeleteTagBase + row); }
};

TEST_F(MyShouCangListPageTest, LinesTabListsLineFavouritesFirstThenStationsWithoutAToast) {
  saveLinesAndStation();
  auto page = open();

  EXPECT_EQ(page->title(), "我的收藏");
  EXPECT_EQ(page->xianluOrGongjiao(), FavouriteList::kLinesAndStations);
  // A line's row is its name, its direction and its station with a space between them. The
  // whole-line favourite has no station, so its text ends in the space that would have come before
  // it.
  EXPECT_EQ(rows(*page), (std::vector<std::string>{"34路 开往新街口 ", "12路 开往火车站 鼓楼", "鼓楼站"}));
  EXPECT_TRUE(driver.isTextShown("12路 开往火车站 鼓楼"));
  EXPECT_TRUE(driver.isTextShown("清空所有记录"));
  EXPECT_TRUE(driver.toasts().empty());
}

TEST_F(MyShouCangListPageTest, AnEmptyPageShowsNoFooterAndToastsOnlyWhenItsTabIsTapped) {
  auto page = open();
  EXPECT_TRUE(page->infoArray().empty());
  EXPECT_FALSE(driver.isTextShown("清空所有记录"));
  EXPECT_TRUE(driver.toasts().empty()) << "no toast on coming into view";

  ASSERT_TRUE(driver.tapTag(MyShouCangList::kNewsTabTag));
  EXPECT_TRUE(driver.toastSeen("暂无资讯消息收藏"));
  ASSERT_TRUE(driver.tapTag(MyShouCangList::kLinesTabTag));
  ASSERT_TRUE(driver.tapTag(MyShouCangList::kLinesTabTag));
  // Two taps on the lines tab must give exactly two toasts: one for changing over from the news
  // tab, one for tapping the tab already chosen. A third would mean that opening the page had
  // toasted too.
  std::size_t linesToasts = 0;
  for (const auto& toast : driver.toasts()) linesToasts += toast.text == "暂无公交线路站点收藏" ? 1 : 0;
  EXPECT_EQ(linesToasts, 2u) << "the chosen tab tapped again reads and toasts again";
}

TEST_F(MyShouCangListPageTest, NewsTabCutsTitlesAtTheFirstAsciiQuestionMark) {
  FavouritesAndHistories::saveNews(news("1", "停运通知?详见公告?"));
  // The question mark here is the full-width one, which does not cut a title. The item before it
  // has two ASCII marks and is cut at the first, leaving 停运通知.
  FavouritesAndHistories::saveNews(news("2", "线路调整？第二期"));
  FavouritesAndHistories::saveNews(news("3", nullptr));
  auto page = open();
  ASSERT_TRUE(driver.tapTag(MyShouCangList::kNewsTabTag));
  advance(0.3);

  EXPECT_EQ(page->xianluOrGongjiao(), FavouriteList::kNews);
  // News rows keep the order of saving, unlike the line rows, where the newest comes first. The
  // null title gives an empty text but still a row, since that item has an ID.
  EXPECT_EQ(rows(*page), (std::vector<std::string>{"停运通知", "线路调整？第二期", ""}));
  EXPECT_EQ(driver.findTag(MyShouCangList::kUnderlineTag)->frame().x(), 160);
  EXPECT_TRUE(driver.toasts().empty());
}

// Mended: a kept entry that is no news item ({}, one without its id) was a
// blank row that opened a blank page.
TEST_F(MyShouCangListPageTest, KeptEntriesThatAreNoNewsMakeNoRow) {
  // An item kept without an id still has its title to show.
  const Json hostile = Json::array({Json::object(), nullptr, 3, "x", Json{{"ID", ""}, {"Content", "无题"}}});
  // A copy is extended, so that the list with no usable entry can be stored by itself further
  // down. The added entries show the rule: a title or an ID that is not empty is enough for a row.
  Json kept = hostile;
  kept.push_back(Json{{"Title", "无号"}});
  kept.push_back(news("", "空号"));
  kept.push_back(news("7", "停运通知"));
  // Written straight under the store's key, because the entries include values that are not even
  // objects.
  PublicMethod::setObject(kept, "FavouriteNews");
  auto page = open();
  ASSERT_TRUE(driver.tapTag(MyShouCangList::kNewsTabTag));
  advance(0.3);
  EXPECT_EQ(rows(*page), (std::vector<std::string>{"无号", "空号", "停运通知"}));
  EXPECT_FALSE(driver.isTextShown("无题"));

  // The store changes beneath the open page, and tapping the chosen tab again makes it read. Five
  // entries are stored, yet the page counts as empty and says so with the usual toast.
  PublicMethod::setObject(hostile, "FavouriteNews");
  ASSERT_TRUE(driver.tapTag(MyShouCangList::kNewsTabTag));
  advance(0.3);
  EXPECT_TRUE(page->infoArray().empty());
  EXPECT_TRUE(driver.toastSeen("暂无资讯消息收藏"));
}

TEST_F(MyShouCangListPageTest, RowsOpenTheirLineStationOrNewsPage) {
  saveLinesAndStation();
  FavouritesAndHistories::saveNews(news("7", "停运通知"));
  FavouritesAndHistories::saveNews(news("8", "新线开通"));
  auto page = open();

  // Row 1 is the line saved with a station, so the link carries that station in ShowTitle and
  // Showid next to the line's own fields.
  ASSERT_TRUE(driver.selectRow(0, 1));
  EXPECT_EQ(openedLink(), PageLink(EachBusListPageLink{.ShowTitle = "鼓楼",
                                                       .Showid = "300",
                                                       .title = "12路",
                                                       .RouteID = "12",
                                                       .SegmentID = "1",
                                                       .SegmentName = "火车站"}));
  ASSERT_TRUE(driver.goBack());
  ASSERT_TRUE(driver.selectRow(0, 0));
  EXPECT_EQ(openedLink(),
            PageLink(EachBusListPageLink{.title = "34路", .RouteID = "34", .SegmentID = "2", .SegmentName = "新街口"}))
      << "a whole-line favourite opens no station";
  ASSERT_TRUE(driver.goBack());
  ASSERT_TRUE(driver.selectRow(0, 2));
  EXPECT_EQ(openedLink(), PageLink(EveryBusInZhanDianPageLink{.StationID = "300", .title = "鼓楼"}));
  ASSERT_TRUE(driver.goBack());

  ASSERT_TRUE(driver.tapTag(MyShouCangList::kNewsTabTag));
  ASSERT_TRUE(driver.selectRow(0, 1));
  // The news page receives the whole list and a position in it, not just the tapped item. News is
  // listed in saving order, so row 1 is the item with ID 8.
  const auto items = NewsRecord::listFrom(Json(FavouritesAndHistories::getFavouriteNews()));
  EXPECT_EQ(openedLink(),
            PageLink(AdvertisingDetailLink{.ContentDict = items[1], .InfoArray = items, .CurrentIndex = 1}));
}

TEST_F(MyShouCangListPageTest, DeletingOneRowRemovesOnlyItsEntryFromItsOwnList) {
  saveLinesAndStation();
  FavouritesAndHistories::saveFavouriteStation("火车站", Json{{"StationID", "301"}, {"StationName", "火车站"}});
  const auto lines = FavouritesAndHistories::getFavouriteRouteStation();
  auto page = open();

  // Row 3 is the station 鼓楼 (the newer station 火车站 is row 2).
  ASSERT_TRUE(tapDelete(3));
  ASSERT_EQ(FavouritesAndHistories::getFavouriteStation().size(), 1u);
  EXPECT_EQ(FavouritesAndHistories::getFavouriteStation()[0].StationID, "301");
  EXPECT_EQ(FavouritesAndHistories::getFavouriteRouteStation().size(), lines.size());
  EXPECT_EQ(rows(*page), (std::vector<std::string>{"34路 开往新街口 ", "12路 开往火车站 鼓楼", "火车站"}));

  ASSERT_TRUE(tapDelete(0));
  ASSERT_EQ(FavouritesAndHistories::getFavouriteRouteStation().size(), 1u);
  EXPECT_EQ(FavouritesAndHistories::getFavouriteRouteStation()[0].RouteID, "12");
  EXPECT_EQ(FavouritesAndHistories::getFavouriteStation().size(), 1u);
}

// A line favourite stored without its line name is still a line favourite:
// deleting it must not take a station favourite of the same station with it.
TEST_F(MyShouCangListPageTest, ALineFavouriteWithoutItsNameIsDeletedFromTheLineFavourites) {
  PublicMethod::setObject(Json::array({Json{{"name", "开往火车站"},
                                            {"RouteID", "12"},
                                            {"SegmentID", "1"},
                                            {"SegmentName", "火车站"},
                                            {"StationID", "300"},
                                            {"StationName", "鼓楼"}}}),
                          "FavouriteRouteStation");
  FavouritesAndHistories::saveFavouriteStation("鼓楼站", Json{{"StationID", "300"}, {"StationName", "鼓楼"}});
  auto page = open();
  // With no line name stored, the text begins with the space that would follow it. The kind of a
  // row must come from the list it was read from, not from whether a name is present.
  ASSERT_EQ(rows(*page), (std::vector<std::string>{" 开往火车站 鼓楼", "鼓楼站"}));

  ASSERT_TRUE(driver.selectRow(0, 0));
  EXPECT_TRUE(std::holds_alternative<EachBusListPageLink>(*openedLink()));
  ASSERT_TRUE(driver.goBack());

  ASSERT_TRUE(tapDelete(0));
  EXPECT_TRUE(FavouritesAndHistories::getFavouriteRouteStation().empty());
  EXPECT_EQ(FavouritesAndHistories::getFavouriteStation().size(), 1u);
}

TEST_F(MyShouCangListPageTest, ClearingAsksFirstAndEmptiesOnlyTheChosenTabsLists) {
  saveLinesAndStation();
  FavouritesAndHistories::saveNews(news("7", "停运通知"));
  auto page = open();

  ASSERT_TRUE(driver.tapText("清空所有记录"));
  ASSERT_TRUE(driver.isAlertShown("您确定要清空所有记录吗？"));
  ASSERT_TRUE(driver.pressAlertButton("取消"));
  // Cancelling leaves all three rows and the stored lists as they were.
  EXPECT_EQ(page->infoArray().size(), 3u);
  EXPECT_EQ(FavouritesAndHistories::getFavouriteStation().size(), 1u);

  ASSERT_TRUE(driver.tapText("清空所有记录"));
  ASSERT_TRUE(driver.pressAlertButton("确定"));
  EXPECT_TRUE(page->infoArray().empty());
  EXPECT_TRUE(FavouritesAndHistories::getFavouriteRouteStation().empty());
  EXPECT_TRUE(FavouritesAndHistories::getFavouriteStation().empty());
  // The lines tab covers two stored lists and both are emptied, while the news list belongs to the
  // other tab and keeps its item.
  EXPECT_EQ(FavouritesAndHistories::getFavouriteNews().size(), 1u);
  EXPECT_FALSE(driver.isTextShown("清空所有记录"));
}

TEST_F(MyShouCangListPageTest, ComingBackReadsTheStoreAgainOnTheTabLastChosen) {
  FavouritesAndHistories::saveNews(news("7", "停运通知"));
  FavouritesAndHistories::saveNews(news("8", "新线开通"));
  auto page = open();
  ASSERT_TRUE(driver.tapTag(MyShouCangList::kNewsTabTag));
  ASSERT_TRUE(driver.selectRow(0, 0));

  // Un-favoured in the pager.
  FavouritesAndHistories::deleteFavouriteNews("7");
  // The page stayed on the navigation stack below the news page, so it still knows its tab. Coming
  // into view again it reads the store and drops the row of item 7.
  ASSERT_TRUE(driver.goBack());
  advance(0.5);
  EXPECT_EQ(page->xianluOrGongjiao(), FavouriteList::kNews);
  EXPECT_EQ(rows(*page), std::vector<std::string>{"新线开通"});
  EXPECT_EQ(driver.findTag(MyShouCangList::kUnderlineTag)->frame().x(), 160);
}

TEST_F(MyShouCangListPageTest, ThePlanModeListsOpensAndDeletesSavedPlans) {
  FavouritesAndHistories::saveFavouriteRoadWayPlan(
      "鼓楼-新街口", Json{{"detail", "12路→34路"}, {"beginPointName", "鼓楼"}, {"overPointName", "新街口"}});
  FavouritesAndHistories::saveFavouriteRoadWayPlan(
      "火车站-夫子庙", Json{{"detail", "56路"}, {"beginPointName", "火车站"}, {"overPointName", "夫子庙"}});
  auto page = open();
  // Plans are chosen by code here and not by a tab. Pushing an empty page and popping it brings
  // this page into view again, which makes it read the list for the new mode.
  page->setXianluOrGongjiao(FavouriteList::kPlans);
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  navigation->popViewController(false);
  loop().runDue();
  ASSERT_EQ(page->infoArray().size(), 2u);
  const std::string first = page->infoArray()[0].text;

  ASSERT_TRUE(driver.selectRow(0, 0));
  // The expected names come from the first stored plan, so this check does not depend on which of
  // the two saved plans is listed first.
  const auto plans = FavouritesAndHistories::getFavouriteRoadWayPlan();
  EXPECT_EQ(openedLink(),
            PageLink(BusroutesPageDetailLink{.itemDict = {std::nullopt},
                                             .beginPointName = RecordFields::text(plans[0].fields(), "beginPointName"),
                                             .overPointName = RecordFields::text(plans[0].fields(), "overPointName")}));
  ASSERT_TRUE(driver.goBack());

  ASSERT_TRUE(tapDelete(0));
  ASSERT_EQ(FavouritesAndHistories::getFavouriteRoadWayPlan().size(), 1u);
  EXPECT_NE(FavouritesAndHistories::getFavouriteRoadWayPlan()[0].name(), first);
}

}  // namespace
