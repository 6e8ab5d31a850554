/*
 * Opens a search result page with a station tab and a map tab, then follows it from the requests
 * it sends to the row the user picks. The transport answers by URL pattern, so each test registers
 * its replies before open() pushes the page, which asks for stations while it loads. open()
 * connects the page's events to TripFields, whose vectors then show what was chosen and for which
 * trip end. Page changes and tab presses are followed by advance(), so that the work due in that
 * time is done before the checks.
 */
#include <gtest/gtest.h>

#include "MoHuSouSuo.h"
#include "PageRegistry.h"
#include "PointSearchFixture.h"
#include "ProgressHud.h"
#include "SearchResult.h"
#include "StationRecord.h"
#include "UnmarkedWaits.h"
#include "ZuVoMoHu.h"
#include "ZuVoMoHuCell.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TableView.h"

namespace {

// The closing * stands for whatever follows, so one rule answers a search for any name.
constexpr const char* kStationsUrl = "http://bus.test/BusService/Query_StaByStationNameOri/?StationName=*";

using End = TripEnds::End;

// The trip page's part: what the point search page hands back.
struct TripFields {
  // Both handlers capture this, so the TripFields has to outlive the page that holds them; the
  // test class keeps it as a member for that reason.
  SearchResult::Events events() {
    return {.stationChosen =
                [this](End end, const StationRecord& station) {
                  stations.push_back(station);
                  ends.push_back(end);
                },
            .placeChosen =
                [this](End end, const mapkit::PoiInfo& place) {
                  places.push_back(place);
                  ends.push_back(end);
                }};
  }
  std::vector<StationRecord> stations;
  std::vector<mapkit::PoiInfo> places;
  // One entry per choice of either kind, in the order made, so its size is the sum of the other
  // two.
  std::vector<End> ends;
};

// The two entries differ where rows can differ: the first has a memo, a position and an extra
// field, the second a null memo and no position. Tests pick them by index, so their order matters.
Json stations() {
  return Json::array({{{"StationID", "300"},
                       {"StationName", "鼓楼"},
                       {"StationMemo", "北口"},
                       {"Longitude", "11878000"},
                       {"Latitude", "3204000"},
                       {"Extra", 7}},
                      {{"StationID", "301"}, {"StationName", "鼓楼东"}, {"StationMemo", nullptr}}});
}

class SearchResultPageTest : public PointSearchFixture {
 protected:
  // Gives each test a working station search; a test that needs another answer registers the same
  // pattern again, and the newer reply is then used.
  SearchResultPageTest() { transport().reply(kStationsUrl, stations().dump()); }

  // The default text holds an ampersand, so it shows whether the name is escaped in the request.
  // The number selects the trip end reported with a choice: 2 comes back as End::Stop, 1 as
  // End::Start. All three setters run before the push because the page searches while it opens.
  std::shared_ptr<SearchResult> open(const std::string& text = "鼓楼&东", int number = 2) {
    auto page = SearchResult::make();
    page->setNumuber(number);
    page->setStationName(text);
    page->setEvents(fields.events());
    navigation->pushViewController(page, false);
    advance(0.5);
    return page;
  }
  // Calls the page's own handler with the real button. The ASSERT leaves only this helper, so
  // after a missing button the test is marked failed but the caller carries on.
  void pressTab(SearchResult& page, int tag) {
    auto button = std::dynamic_pointer_cast<ui::Button>(page.view()->viewWithTag(tag));
    ASSERT_TRUE(button);
    page.tabBtnPressed(*button);
    advance(0.5);
  }
  // Counts over the whole test, so searches from pages opened earlier are included.
  std::size_t stationRequests() { return transport().requestedUrlsContaining("Query_StaByStationNameOri").size(); }

  TripFields fields;
};

TEST_F(SearchResultPageTest, OpensOnTheStationTabAndHandsBackACopyOfTheChosenEntry) {
  auto page = open();
  EXPECT_EQ(page->title(), "搜索结果");
  ASSERT_TRUE(page->SouSuoView());
  EXPECT_EQ(page->SelectTab(), SearchResult::StationTab);
  ASSERT_EQ(stationRequests(), 1u);
  // A raw & would end the value after 鼓楼 and start another parameter; it has to arrive as %26.
  EXPECT_NE(transport().requestedUrls().front().find("StationName=%E9%BC%93%E6%A5%BC%26%E4%B8%9C"), std::string::npos)
      << "the text is one escaped value";
  EXPECT_TRUE(placeRequests().empty()) << "the map tab searches only when first shown";
  // The marker shows the active tab: x is 10 under the station tab and 160 under the map tab.
  EXPECT_EQ(page->view()->viewWithTag(SearchResult::kMarkerTag)->frame().x(), 10);

  auto table = page->SouSuoView()->SearchTableview();
  ASSERT_EQ(table->numberOfRows(0), 2);
  auto second = std::dynamic_pointer_cast<ZuVoMoHuCell>(table->cellForRow({0, 1}));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->detailLabel()->text(), "暂无简介") << "a null memo does not fail the row";

  page->SouSuoView()->didSelectRow(*table, {0, 0});
  advance(0.5);
  ASSERT_EQ(fields.stations.size(), 1u);
  EXPECT_EQ(fields.stations[0], StationRecord::from(stations()[0])) << "every field of the entry";
  EXPECT_EQ(fields.ends, std::vector<End>{End::Stop});
  EXPECT_EQ(navigation->topViewController(), root) << "only the result page leaves";
}

// Mended: a station whose memo was empty showed "暂无简介"; a row shows the
// memo as it came, an empty one too. Only a memo the service sent as null,
// or not at all, reads "暂无简介", and the share text says "暂无信息" for it.
TEST_F(SearchResultPageTest, StationRowsShowTheMemoAsItCame) {
  struct Case {
    Value memo;  // nothing: no memo at all
    const char* row;
    const char* shared;
  };
  const Case cases[] = {{Json("北口"), "北口", "北口"},
                        {Json(""), "", ""},
                        {Json(nullptr), "暂无简介", "暂无信息"},
                        {std::nullopt, "暂无简介", "暂无信息"}};
  // Each round replaces the reply, opens a new page and pops it again, so the next round starts
  // from the same navigation stack.
  for (const Case& c : cases) {
    Json station{{"StationID", "300"}, {"StationName", "鼓楼"}};
    // This asks whether the case has a memo at all, not whether the memo is null: Json(nullptr) is
    // present and is sent as null, while std::nullopt leaves the key out.
    if (c.memo) station["StationMemo"] = *c.memo;
    SCOPED_TRACE(station.dump());
    transport().reply(kStationsUrl, Json::array({station}).dump());
    auto page = open();
    auto cell = std::dynamic_pointer_cast<ZuVoMoHuCell>(page->SouSuoView()->SearchTableview()->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->detailLabel()->text(), c.row);
    EXPECT_EQ(page->shareText(), std::string("导乘站点查询：1、鼓楼 地址：") + c.shared + "。");
    navigation->popViewController(false);
    advance(0.5);
  }
}

TEST_F(SearchResultPageTest, TheStationTabIsSilentOnNoMatchAndToastsAFailure) {
  transport().reply(kStationsUrl, "[]");
  auto page = open();
  EXPECT_EQ(page->SouSuoView()->SearchTableview()->numberOfRows(0), 0);
  EXPECT_TRUE(toasts().empty());

  // The two failures differ: status 200 carries a body that is no JSON, while 500 carries a good
  // station list, which would give two rows if the status were ignored.
  for (int status : {200, 500}) {
    transport().reply(kStationsUrl, status == 200 ? "<html>busy</html>" : stations().dump(), status);
    auto failed = open();
    EXPECT_EQ(failed->SouSuoView()->SearchTableview()->numberOfRows(0), 0) << status;
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), "网络连接不畅") << status;
  }
}

TEST_F(SearchResultPageTest, OnlyEntriesThatReadAsStationsBecomeRows) {
  // Seven values that give no row: an empty object, null, a number, a string, an empty array, an
  // entry without an id and one whose id is null. The usable station is added last, as the eighth.
  Json reply = Json::array({Json::object(), nullptr, 3, "x", Json::array(), Json{{"StationName", "无编号"}},
                            Json{{"StationID", nullptr}, {"StationName", "空编号"}}});
  reply.push_back(stations()[1]);
  transport().reply(kStationsUrl, reply.dump());
  auto page = open();
  auto table = page->SouSuoView()->SearchTableview();
  ASSERT_EQ(table->numberOfRows(0), 1);
  auto row = std::dynamic_pointer_cast<ZuVoMoHuCell>(table->cellForRow({0, 0}));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->nameLabel()->text(), "鼓楼东");
  EXPECT_EQ(page->shareText(), "导乘站点查询：1、鼓楼东 地址：暂无信息。");

  // Row 0 has to hand back the eighth entry of the reply, so row numbers count the kept stations
  // and not the reply's entries.
  page->SouSuoView()->didSelectRow(*table, {0, 0});
  advance(0.5);
  ASSERT_EQ(fields.stations.size(), 1u);
  EXPECT_EQ(fields.stations[0], StationRecord::from(stations()[1]));
}

TEST_F(SearchResultPageTest, TheStationTabWaitsForItsReplyUnderTheOverlay) {
  // The reply is due after 1 s but open() advances only 0.5 s, so the two rows are there only
  // because the page itself waits for the reply while loading. The wait counter is created first
  // so that it covers that whole load.
  transport().replyAfter(kStationsUrl, 1, stations().dump());
  const UnmarkedWaits waits(driver);
  auto page = open();
  EXPECT_EQ(waits.seconds(), 0);
  EXPECT_EQ(page->SouSuoView()->SearchTableview()->numberOfRows(0), 2);
  EXPECT_FALSE(driver.findTag(ProgressHud::kTag)) << "the overlay goes with the reply";
}

TEST_F(SearchResultPageTest, TheMapTabSearchesOnceAroundTheConfiguredPositionInFullDecimals) {
  answerPlaces({"鼓楼公园", "鼓楼医院"});
  auto page = open("鼓楼", 1);
  pressTab(*page, SearchResult::kMapButtonTag);
  EXPECT_EQ(page->SelectTab(), SearchResult::MapTab);
  EXPECT_EQ(page->view()->viewWithTag(SearchResult::kMarkerTag)->frame().x(), 160);
  ASSERT_EQ(placeRequests().size(), 1u);
  const std::string url = placeRequests().front();
  // The position has to be written with six decimals; a shorter form such as 36.9 would not match.
  EXPECT_NE(url.find("lat=36.900000"), std::string::npos) << url;
  EXPECT_NE(url.find("lon=120.400000"), std::string::npos) << url;
  EXPECT_NE(url.find("page=0"), std::string::npos) << url;
  EXPECT_NE(url.find("size=10"), std::string::npos) << url;
  ASSERT_EQ(page->ZuVoView()->poiList().size(), 2u);
  EXPECT_FALSE(overlay());

  // Station, map, station again: going back to a tab reuses its results, so both request counts
  // stay at 1.
  for (int tag : {SearchResult::kStationButtonTag, SearchResult::kMapButtonTag, SearchResult::kStationButtonTag})
    pressTab(*page, tag);
  EXPECT_EQ(placeRequests().size(), 1u);
  EXPECT_EQ(stationRequests(), 1u);
  // The last subview is the one in front, so switching tabs has to move the station view to the
  // end.
  EXPECT_EQ(page->view()->subviews().back(), page->SouSuoView()->view());

  // The loop ended on the station tab, so the map tab is brought back before a place is chosen.
  pressTab(*page, SearchResult::kMapButtonTag);
  page->ZuVoView()->didSelectRow(*page->ZuVoView()->frame().table(), {0, 1});
  advance(0.5);
  ASSERT_EQ(fields.places.size(), 1u);
  EXPECT_EQ(fields.places[0].name, "鼓楼医院");
  EXPECT_EQ(fields.ends, std::vector<End>{End::Start});
  EXPECT_EQ(navigation->topViewController(), root);
}

// This text names the rider's own position rather than a place, so the map tab sends no search and
// lists nothing, yet still creates its map.
TEST_F(SearchResultPageTest, TheOwnPositionIsNotSearchedOnTheMap) {
  auto page = open("当前位置");
  pressTab(*page, SearchResult::kMapButtonTag);
  EXPECT_TRUE(placeRequests().empty());
  EXPECT_FALSE(overlay());
  EXPECT_TRUE(page->ZuVoView()->poiList().empty());
  EXPECT_TRUE(page->ZuVoView()->mapView());
}

TEST_F(SearchResultPageTest, SharesTheRowsOfTheTabShownLast) {
  transport().reply(kStationsUrl, "[]");
  auto empty = open();
  // With no rows only the opening words and the closing 。 remain. Otherwise rows are numbered from
  // 1 and joined by ；.
  EXPECT_EQ(empty->shareText(), "导乘站点查询：。");

  transport().reply(kStationsUrl, stations().dump());
  answerPlaces({"鼓楼公园", "鼓楼医院"});
  auto page = open();
  EXPECT_EQ(page->shareText(), "导乘站点查询：1、鼓楼 地址：北口；2、鼓楼东 地址：暂无信息。");
  pressTab(*page, SearchResult::kMapButtonTag);
  // The same page now shares places instead of stations, and a place without an address gets the
  // same 暂无信息 as a station without a memo.
  EXPECT_EQ(page->shareText(), "导乘站点查询：1、鼓楼公园 地址：暂无信息；2、鼓楼医院 地址：鼓楼医院路1号。");
}

}  // namespace
