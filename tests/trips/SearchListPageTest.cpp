/*
 * Drives the list of nearby places against stubbed search answers and simulated time: opening,
 * loading by scrolling, empty and failed answers, choosing a row and sharing. Opening the page and
 * scrolling to its end both send requests, so a test sets the answer first, then acts, then
 * advances the clock until the answer lands. The recorded requests, the toasts and the page's list
 * show the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DemoTableFooterView.h"
#include "NearbyPlacePages.h"
#include "PointSearchFixture.h"
#include "PullToRefreshTableController.h"
#include "SearchListCell.h"
#include "SearchListPage.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"

namespace {

// The nearby page's part: the place it is handed.
class NearbyPage : public SearchListPageDelegate {
 public:
  // Keeps every place in order, so a test can tell a single hand-over from a repeated one.
  void setPoinOnMap(const mapkit::PoiInfo& place) override { chosen.push_back(place); }
  std::vector<mapkit::PoiInfo> chosen;
};

class SearchListPageTest : public PointSearchFixture {
 protected:
  // The delegate, the first places and the search centre are set before the push, because opening
  // the page sends the first request and that request carries the centre.
  std::shared_ptr<SearchListPage> open(std::vector<mapkit::PoiInfo> found = {}) {
    auto page = std::dynamic_pointer_cast<SearchListPage>(SearchListPage::make(SearchListPageLink{.searchKeyword = "银行"}));
    page->setDelegate(nearby);
    page->setPoiList(std::move(found));
    page->setSearchArea({32.04, 118.78});
    navigation->pushViewController(page, false);
    return page;
  }
  // The list scrolled with its end in sight, as a rider reaching the last row.
  void scrollToEnd(SearchListPage& page) {
    // The offset is the content height less the visible height: 900 in a frame of 400 scrolls to
    // 500. A short list would give a negative offset, so it stays at 0. The scroll is then
    // reported to the pull controller by hand, and half a second lets the answer arrive.
    auto table = page.frame().table();
    table->setContentOffset({0, std::max(0.0, table->contentSize().height - table->frame().height())});
    page.frame().pull()->scrollViewDidScroll(*table);
    advance(0.5);
  }
  std::shared_ptr<SearchListCell> row(SearchListPage& page, int index) {
    return std::dynamic_pointer_cast<SearchListCell>(page.frame().table()->cellForRow({0, index}));
  }

  // Held by the fixture, so the delegate lives through the whole test and can be read after the
  // page has closed.
  std::shared_ptr<NearbyPage> nearby = std::make_shared<NearbyPage>();
};

TEST_F(SearchListPageTest, OpensOnTheFoundPlacesThenTheFirstPageReplacesThem) {
  // The answer takes a second, which leaves time at 0.1 to see the opener's place under the
  // overlay; by 1.1 it has been replaced by the two found ones.
  transport().replyAfter(kPlacesUrl, 1, placesPage({"工商银行", "农业银行"}));
  auto page = open({{"建设银行", "中山路1号", {32.04, 118.78}}});
  advance(0.1);
  EXPECT_EQ(page->title(), "周边");
  ASSERT_EQ(page->poiList().size(), 1u);
  EXPECT_EQ(page->poiList()[0].name, "建设银行");
  EXPECT_TRUE(overlay()) << "请稍后... while the first page is asked";
  ASSERT_EQ(placeRequests().size(), 1u);
  EXPECT_NE(placeRequests()[0].find("page=0"), std::string::npos);
  EXPECT_NE(placeRequests()[0].find("lat=32.040000"), std::string::npos) << "around the opener's centre";

  advance(1);
  EXPECT_FALSE(overlay());
  ASSERT_EQ(page->poiList().size(), 2u);
  auto first = row(*page, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->leftLabel()->text(), "1");
  EXPECT_EQ(first->nameLabel()->text(), "工商银行");
  EXPECT_EQ(first->detailLabel()->text(), "");
  EXPECT_EQ(row(*page, 1)->detailLabel()->text(), "农业银行路1号");
  // The counter holds the page to ask for next: page 0 has been answered, so it stands at 1.
  EXPECT_EQ(page->curPage(), 1);
}

TEST_F(SearchListPageTest, EveryPageReplacesTheListAndIsNumberedFromOne) {
  answerPlaces({"工商银行"});
  auto page = open();
  advance(0.5);
  ASSERT_TRUE(page->frame().canLoadMore());
  answerPlaces({"招商银行", "中信银行"});
  scrollToEnd(*page);
  ASSERT_EQ(placeRequests().size(), 2u);
  EXPECT_NE(placeRequests()[1].find("page=1"), std::string::npos);
  ASSERT_EQ(page->poiList().size(), 2u);
  EXPECT_EQ(page->poiList()[0].name, "招商银行");
  // Numbering starts again with each page; the new first row reads 1, not 2, and wears the first
  // pin.
  EXPECT_EQ(row(*page, 0)->leftLabel()->text(), "1");
  EXPECT_EQ(row(*page, 0)->pin()->image().name(), SearchListCell::kFirstPin);
  EXPECT_EQ(row(*page, 1)->pin()->image().name(), SearchListCell::kOtherPin);
}

TEST_F(SearchListPageTest, AnswersThatBringNoPlaceToastAndKeepTheList) {
  answerPlaces({"工商银行"});
  auto page = open();
  advance(0.5);

  // A successful answer without places still uses up its page: page 1 is asked here, and the next
  // request is for page 2.
  transport().reply(kPlacesUrl, placesPage({}));
  scrollToEnd(*page);
  EXPECT_EQ(toasts().back(), "请稍等或位置改变后重新定位!");
  EXPECT_EQ(page->poiList().size(), 1u);

  // A failed page is asked again, not skipped.
  transport().reply(kPlacesUrl, "{\"error\": 1}", 500);
  scrollToEnd(*page);
  EXPECT_EQ(toasts().back(), "网络连接不畅");
  EXPECT_EQ(page->poiList().size(), 1u);
  EXPECT_TRUE(page->frame().canLoadMore());
  transport().reply(kPlacesUrl, "", 404);
  scrollToEnd(*page);
  // The failed request asked for page 2 and so does this one; had the failure been counted, it
  // would ask for page 3.
  EXPECT_NE(placeRequests().back().find("page=2"), std::string::npos) << placeRequests().back();

  EXPECT_EQ(toasts().back(), "无更多搜索信息!");
  EXPECT_FALSE(page->frame().canLoadMore());
  EXPECT_TRUE(page->frame().footer()->infoLabel()->isHidden());
  // The count is taken before one more scroll, which must send nothing now that the 404 has ended
  // the list.
  const auto asked = placeRequests().size();
  scrollToEnd(*page);
  EXPECT_EQ(placeRequests().size(), asked) << "no more loading after the last page";
  EXPECT_FALSE(overlay());
}

TEST_F(SearchListPageTest, AnAnswerWhileCoveredIsDropped) {
  transport().replyAfter(kPlacesUrl, 1, placesPage({"工商银行"}));
  auto page = open({{"建设银行", std::nullopt, {32.04, 118.78}}});
  advance(0.1);
  // Covers the list at 0.1 seconds, well before its answer is due at 1, so the answer arrives
  // while another page is on top.
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  advance(2);
  EXPECT_EQ(page->poiList()[0].name, "建设银行");
}

TEST_F(SearchListPageTest, ChoosingAPlaceHandsItOverAndClosesTheList) {
  answerPlaces({"工商银行", "农业银行"});
  auto page = open();
  advance(0.5);
  page->didSelectRow(*page->frame().table(), {0, 1});
  advance(0.5);
  ASSERT_EQ(nearby->chosen.size(), 1u);
  EXPECT_EQ(nearby->chosen[0].name, "农业银行");
  // The coordinate is checked along with the name, since the opener needs the chosen row's own
  // position and not the search centre.
  EXPECT_DOUBLE_EQ(nearby->chosen[0].pt.latitude, 32.041);
  EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(SearchListPageTest, SharesTheKeywordAndEveryPlace) {
  transport().reply(kPlacesUrl, "", 404);
  auto empty = open();
  advance(0.5);
  // With no places the heading and the closing full stop remain.
  EXPECT_EQ(empty->shareText(), "在附近找 银行：。");
  answerPlaces({"A", "B"});
  auto page = open();
  advance(0.5);
  // Places are numbered from one and parted by semicolons. One without an address reads 暂无信息 here,
  // whereas its row in the list leaves the detail empty.
  EXPECT_EQ(page->shareText(), "在附近找 银行：1、A 地址：暂无信息；2、B 地址：B路1号。");
}

}  // namespace
