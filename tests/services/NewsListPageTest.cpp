/*
 * Plays the news list page against a fake transport: a test sets the replies, opens the page
 * through its link, moves the finger or the clock, and then reads the rows, footer, toasts and
 * requested URLs. A reply has to be set before the step that asks for it, and a delayed one
 * arrives only when advance() moves the clock far enough. Items carry running ids, so a range of
 * ids tells which pages the list holds and in what order. Clearing the transport's record before a
 * step narrows the URL checks to that step.
 */
#include <gtest/gtest.h>

#include "AdvertisingDetail.h"
#include "DemoTableFooterView.h"
#include "DemoTableHeaderView.h"
#include "ListClearance.h"
#include "NewsFixture.h"
#include "NewsTicker.h"
#include "PageLinkPrinter.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "PullToRefreshTableController.h"
#include "ServiceClock.h"
#include "ZiXunCell.h"
#include "ZiXunXinXi.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ScrollDrag.h"
#include "ui/TableView.h"

namespace {

class NewsListPageTest : public NewsFixture {
 protected:
  // Pages count from 1. This is the plain news list's URL alone: the festival list adds UseFor=1
  // and the notices use another operation, so their tests spell out their own URLs.
  static std::string newsUrl(int page) { return serviceUrl("Query_ByNewInfoPartNP/?Index=" + std::to_string(page)); }
  // The answer for a page can be set anew at any point of a test, and the next request for that
  // page gets it. The delay is in the same unit as advance(); with 0 the reply is there as soon as
  // due work runs.
  void answerPage(int page, const Json& items, double delay = 0) {
    transport().replyAfter(newsUrl(page), delay, items.dump());
  }

  // Null when the link leads to a page of another class. Opening also runs what is due, so an
  // undelayed reply is already in the list on return.
  std::shared_ptr<ZiXunXinXi> openList(const ZiXunXinXiLink& link = {}) {
    return std::dynamic_pointer_cast<ZiXunXinXi>(open(link));
  }
  // The news list with its first page loaded.
  std::shared_ptr<ZiXunXinXi> openNews(int firstPageCount) {
    // Set before opening, because the page asks for page 1 as soon as it opens.
    answerPage(1, newsItems(1, firstPageCount));
    auto page = openList();
    loop().runDue();
    return page;
  }
  // An entry without an ID gives an empty string instead of being skipped, so positions in the
  // result still match positions in the list.
  static std::vector<std::string> ids(const std::vector<Json>& items) {
    std::vector<std::string> result;
    for (const auto& item : items) result.push_back(item.value("ID", ""));
    return result;
  }
  // The same for parsed records, so that raw and parsed lists can both be compared with idRange().
  static std::vector<std::string> ids(const std::vector<NewsRecord>& items) {
    std::vector<std::string> result;
    for (const auto& item : items) result.push_back(item.ID);
    return result;
  }
  // The second argument is a count, not a last id: idRange(11, 3) gives "11", "12", "13". The ids
  // are text because the items carry them as text.
  static std::vector<std::string> idRange(int first, int count) {
    std::vector<std::string> result;
    for (int id = first; id < first + count; ++id) result.push_back(std::to_string(id));
    return result;
  }
  // Matches a part of the URL, so the operation's name alone counts the requests for all its pages
  // since the record was last cleared.
  std::size_t requestsFor(const std::string& part) { return transport().requestedUrlsContaining(part).size(); }
  // Toasts stay on the driver's record after they have gone from the screen, so a test that
  // repeats a failure compares the count before and after instead of asking whether the toast was
  // seen.
  std::size_t toastCount(const std::string& text) const {
    std::size_t count = 0;
    for (const auto& toast : driver.toasts()) count += toast.text == text ? 1 : 0;
    return count;
  }
  // A bar item either wraps a button, whose image counts, or carries the image itself. Without a
  // custom view the cast gives null and the item's own image is used; without an item the name is
  // empty.
  static std::string rightItemImage(ui::ViewController& page) {
    const auto& item = page.navigationItem().rightBarButtonItem();
    if (!item) return "";
    auto button = std::dynamic_pointer_cast<ui::Button>(item->customView());
    return button ? button->image().name() : item->image().name();
  }
  // The cast gives null for a missing cell or one of another class, and the callers use the result
  // unchecked, so ask only for rows the table is known to have.
  static std::shared_ptr<ZiXunCell> row(const ZiXunXinXi& page, int index) {
    return std::dynamic_pointer_cast<ZiXunCell>(page.table()->cellForRow({0, index}));
  }
  bool footerTextShown(const ZiXunXinXi& page) const {
    return !page.pullController()->footer()->infoLabel()->isHidden();
  }
};

// Four ways in: the plain news, the festival news, a line's notices and a station's notices. Only
// the line's notices have the home button and no ticker; the station's share the title, button and
// ticker of the plain news but come from the notices operation.
TEST_F(NewsListPageTest, EachOpenerGetsItsListTitleBarTickerAndPaging) {
  struct Case {
    ZiXunXinXiLink link;
    std::string url;
    std::string title;
    std::string rightButton;
    bool ticker;
  };
  const Case cases[] = {
      {{}, "Query_ByNewInfoPartNP/?Index=1", "资讯消息", "iconrightmenu", true},
      {{.IsJie = true}, "Query_ByNewInfoPartNP/?Index=1&UseFor=1", "Reravezuziz", "iconrightmenu", true},
      {{.RouteID = "12", .StationID = ""}, "Query_NewInfoNP/?RouteID=12&StationID=", "线路公告", "iconhome", false},
      {{.RouteID = "", .StationID = "300"},
       "Query_NewInfoNP/?RouteID=&StationID=300",
       "资讯消息",
       "iconrightmenu",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Items each time: only the news lists go on to a next page.
    transport().reply(serviceUrl(c.url), newsItems(1, 10).dump());
    // Drops the requests of the case before. The comparison below is with the whole record, so it
    // also proves that opening sends one request and does not fetch page 2 ahead.
    transport().clearRecord();
    auto page = openList(c.link);
    ASSERT_TRUE(page);
    EXPECT_EQ(transport().requestedUrls(), std::vector<std::string>{serviceUrl(c.url)});
    EXPECT_EQ(page->title(), c.title);
    EXPECT_EQ(rightItemImage(*page), c.rightButton);
    EXPECT_EQ(page->view()->viewWithTag(NewsTicker::kBarTag) != nullptr, c.ticker);
    EXPECT_EQ(page->items().size(), 10u);
    EXPECT_EQ(page->pullController()->canLoadMore(), page->source().isPaged());
    EXPECT_EQ(footerTextShown(*page), page->source().isPaged());
    navigation->popViewController(false);
  }
}

// The reply is held back by 1 because an undelayed one would be in before openList() returns, and
// the overlay would never be seen.
TEST_F(NewsListPageTest, TheFirstLoadShowsTheLoadingOverlayUntilItsReply) {
  answerPage(1, newsItems(1, 3), 1);
  auto page = openList();
  auto overlay = page->view()->viewWithTag(ProgressHud::kTag);
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(driver.isTextShown("加载中..."));
  advance(1);
  EXPECT_FALSE(page->view()->viewWithTag(ProgressHud::kTag));
  EXPECT_EQ(page->table()->numberOfRows(0), 3);
}

// Only an empty page ends the list; a short one does not. Starting from 10 rows, page 2 brings 3
// and makes 13, page 3 brings 1 and makes 14, and page 4 brings none, which leaves 14 rows and
// switches loading off.
TEST_F(NewsListPageTest, PullingUpAppendsPagesUntilOneComesBackEmpty) {
  auto page = openNews(10);
  // Each reply comes after the finger has let go, so that one pull loads one page.
  answerPage(2, newsItems(11, 3), 0.5);
  answerPage(3, newsItems(14, 1), 0.5);
  answerPage(4, Json::array(), 0.5);
  // Advancing by 1 outlasts the replies' delay of 0.5, so the page asked for by this pull is in
  // the list before the checks that follow.
  const auto pullUp = [this] {
    const bool pulled = driver.pullUp();
    advance(1);
    return pulled;
  };

  ASSERT_TRUE(pullUp());
  EXPECT_EQ(ids(page->items()), idRange(1, 13));
  EXPECT_TRUE(page->pullController()->canLoadMore()) << "a page shorter than ten rows ends the list";
  EXPECT_TRUE(footerTextShown(*page));
  ASSERT_TRUE(pullUp());
  EXPECT_EQ(ids(page->items()), idRange(1, 14));
  ASSERT_TRUE(pullUp());
  EXPECT_EQ(ids(page->items()), idRange(1, 14));
  EXPECT_FALSE(page->pullController()->canLoadMore());
  EXPECT_FALSE(footerTextShown(*page));

  // The gesture itself still succeeds; what must be missing is a request for page 5.
  transport().clearRecord();
  ASSERT_TRUE(pullUp());
  EXPECT_EQ(requestsFor("Query_ByNewInfoPartNP"), 0u) << "an empty page is the last";
  EXPECT_EQ(page->table()->numberOfRows(0), 14);
}

// The page number may move on only when a page has arrived. If the failure counted page 2 as done,
// the second pull would ask for page 3 and items 11 to 20 would never be listed.
TEST_F(NewsListPageTest, AFailedPullUpAsksForTheSamePageAgainAndKeepsTheRows) {
  auto page = openNews(10);
  transport().fail(newsUrl(2));
  transport().clearRecord();
  ASSERT_TRUE(driver.pullUp());
  EXPECT_EQ(ids(page->items()), idRange(1, 10));
  EXPECT_TRUE(driver.toastSeen("网络连接不畅"));
  EXPECT_EQ(transport().requestedUrls(), std::vector<std::string>{newsUrl(2)})
      << "the finger that saw the failure does not ask again on each scroll";

  answerPage(2, newsItems(11, 10));
  transport().clearRecord();
  ASSERT_TRUE(driver.pullUp());
  EXPECT_EQ(transport().requestedUrls(), std::vector<std::string>{newsUrl(2)});
  EXPECT_EQ(ids(page->items()), idRange(1, 20));
}

// A server error, a body that is not JSON, an object where an array belongs, a truncated array and
// a dropped connection all count as failures. The first case shows that the status outranks the
// body: "[]" with status 200 would be an empty page 1 and would clear the rows.
TEST_F(NewsListPageTest, AFailureIsAFailureAndNeverReplacesTheRows) {
  struct Case {
    const char* body;
    int status;
    bool drops;
  };
  const Case cases[] = {{"[]", 500, false},
                        {"<html>busy</html>", 200, false},
                        {"{\"ID\":\"1\"}", 200, false},
                        {R"([{"ID":"1")", 200, false},
                        {"", 200, true}};
  auto page = openNews(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // A dropped connection has no reply at all, so the body and status of that case are not used.
    if (c.drops)
      transport().fail(newsUrl(1));
    else
      transport().reply(newsUrl(1), c.body, c.status);
    // Taken anew for each case, since the toasts of the earlier cases are still on record.
    const std::size_t failures = toastCount("网络连接不畅");
    ASSERT_TRUE(driver.pullDown());
    EXPECT_EQ(toastCount("网络连接不畅"), failures + 1);
    EXPECT_FALSE(driver.toastSeen("暂无数据"));
    EXPECT_EQ(ids(page->items()), idRange(1, 10));
    EXPECT_EQ(page->table()->numberOfRows(0), 10);
    EXPECT_TRUE(page->pullController()->canLoadMore());
  }
}

TEST_F(NewsListPageTest, TheHeaderTellsTheLastPullOnTheDevicesClockWhateverTheServiceSays) {
  // The service's replies say another day than the device's clock.
  const auto device = std::chrono::system_clock::from_time_t(1561939200);
  // The lambda returns its own copy of one fixed instant, so this clock stands still and the
  // header's text can be compared to the second.
  net::ServiceClock::shared().setDeviceClock([device] { return device; });
  transport().setReplyDate("Mon, 07 Dec 2026 02:00:05 GMT");
  auto page = openNews(10);
  answerPage(1, newsItems(1, 10));
  ASSERT_TRUE(driver.pullDown());

  // The next pull shows the header with the time of the last pull.
  ui::ScrollDrag drag;
  // The drag is begun and moved by hand instead of through pullDown(), because the header has to
  // be read while the finger is still down. It ends only after the checks.
  ASSERT_TRUE(drag.begin(page->table()));
  drag.moveBy({0, 40});
  const std::string pattern = "yyyy/MM/dd hh:mm:ss a";
  EXPECT_TRUE(driver.isTextShown("最后更新: " + DateFormat::format(device, pattern)))
      << page->pullController()->header()->time()->text();
  // The same instant as the reply date set above, in seconds since the epoch. The two clocks must
  // stay apart: the header uses the device's, while now() follows the service.
  const auto service = std::chrono::system_clock::from_time_t(1796608805);
  EXPECT_EQ(net::ServiceClock::shared().now(), service) << "the service's own time still follows its replies";
  drag.end();
}

// The same empty array means two things. As page 2 it is the end of the list: the 10 rows stay and
// no toast appears. As page 1 it is the whole list: the rows go and the toast says there is
// nothing.
TEST_F(NewsListPageTest, AnEmptyFirstPageClearsTheRowsAndAnEmptyLaterPageKeepsThem) {
  auto page = openNews(10);
  answerPage(2, Json::array());
  ASSERT_TRUE(driver.pullUp());
  EXPECT_EQ(page->table()->numberOfRows(0), 10);
  EXPECT_FALSE(driver.toastSeen("暂无数据"));
  EXPECT_FALSE(page->pullController()->canLoadMore());
  EXPECT_FALSE(footerTextShown(*page));

  answerPage(1, Json::array());
  ASSERT_TRUE(driver.pullDown());
  EXPECT_EQ(page->table()->numberOfRows(0), 0);
  EXPECT_TRUE(driver.toastSeen("暂无数据"));
}

// A reply counts only if the list it was asked for is still the current one. Here page 2 is due
// after 3, but a pull-down has meanwhile put items 101 to 110 in place; appending the late page
// would mix items 11 to 20 into the new list.
TEST_F(NewsListPageTest, ALateReplyNeverReplacesTheNewerList) {
  auto page = openNews(10);
  // Page 2 is slow; the rider pulls down meanwhile and gets a new page 1.
  answerPage(2, newsItems(11, 10), 3);
  ASSERT_TRUE(driver.pullUp());
  answerPage(1, newsItems(101, 10));
  ASSERT_TRUE(driver.pullDown());
  EXPECT_EQ(ids(page->items()), idRange(101, 10));

  advance(3);
  EXPECT_EQ(ids(page->items()), idRange(101, 10)) << "the old page 2 belongs to a list that is gone";
  EXPECT_EQ(page->table()->numberOfRows(0), 10);

  // And a slow page 1 does not undo the pages that came after it.
  answerPage(1, newsItems(201, 10), 2);
  // Both page 1 requests have the same URL, so the page number cannot tell the stale reply from
  // the fresh one. Items 201 to 210 arrive last and must still lose to 301 to 310, which were
  // asked for later.
  ASSERT_TRUE(driver.pullDown());
  answerPage(1, newsItems(301, 10));
  ASSERT_TRUE(driver.pullDown());
  advance(2);
  EXPECT_EQ(ids(page->items()), idRange(301, 10));
}

TEST_F(NewsListPageTest, NoReplyReachesAReleasedPage) {
  answerPage(1, newsItems(1, 10), 2);
  // A weak pointer, so that the test itself does not keep the page alive. The inner scope drops
  // the only strong one the test holds.
  std::weak_ptr<ZiXunXinXi> weak;
  {
    auto page = openList();
    weak = page;
    navigation->popViewController(false);
  }
  // Finishes the work the pop left due, but does not reach the reply, which is still 2 away. The
  // page must therefore be gone while its request is open.
  loop().runDue();
  EXPECT_TRUE(weak.expired()) << "neither a request nor the ticker keeps the page";
  // Goes well past the reply's arrival. With the page gone, the reply must have no effect, not
  // even a toast.
  advance(30);
  EXPECT_TRUE(driver.toasts().empty());
}

// More than one news page's worth of items, to show that the number of rows does not switch paging
// on: the notices come in one reply, and pulling up sends nothing.
TEST_F(NewsListPageTest, NoticesNeverLoadMoreHoweverManyArrive) {
  transport().reply(serviceUrl("Query_NewInfoNP/?RouteID=12&StationID="), newsItems(1, 25).dump());
  auto page = openList({.RouteID = "12", .StationID = ""});
  EXPECT_EQ(page->items().size(), 25u);
  EXPECT_FALSE(page->pullController()->canLoadMore());
  transport().clearRecord();
  ASSERT_TRUE(driver.pullUp());
  EXPECT_TRUE(transport().requestedUrls().empty());
  // A pull-down asks for the same notices again.
  ASSERT_TRUE(driver.pullDown());
  EXPECT_EQ(transport().requestedUrls(),
            std::vector<std::string>{serviceUrl("Query_NewInfoNP/?RouteID=12&StationID=")});
}

// Unescaped, the & and = in the station would add a second parameter, Index=9, to the query.
// Escaped they become %26 and %3D, the blank becomes %20, and 站 becomes its three UTF-8 bytes,
// %E7%AB%99.
TEST_F(NewsListPageTest, TheLineOrStationGoesIntoTheUrlEscaped) {
  transport().reply(serviceUrl("*"), "[]");
  openList({.RouteID = "", .StationID = "3&Index=9 站"});
  EXPECT_EQ(transport().requestedUrls(),
            std::vector<std::string>{serviceUrl("Query_NewInfoNP/?RouteID=&StationID=3%26Index%3D9%20%E7%AB%99")});
}

TEST_F(NewsListPageTest, UnreadRowsCarryTheMarkerAndReadRowsShowTheirDateAtTheLeft) {
  // Marked before the page opens, so that the row for item 2 is built as read from the start.
  PublicMethod::setNewsRead("2");
  Json items =
      Json::array({newsItem(1, "2026-12-01 09:30:00"), newsItem(2, "2026-11-30 08:00:00"), newsItem(3, "12-01")});
  answerPage(1, items);
  auto page = openList();
  ASSERT_EQ(page->table()->numberOfRows(0), 3);

  // An unread row moves its date to x = 40 to leave room for the marker; a read row has it at x =
  // 10. The date is the first ten characters of the time, so "2026-12-01 09:30:00" shows as
  // "2026-12-01".
  auto unread = row(*page, 0);
  EXPECT_TRUE(unread->isUnread());
  EXPECT_EQ(unread->unreadMarker()->image().name(), "new.png");
  EXPECT_EQ(unread->dateLabel()->frame().origin.x, 40);
  EXPECT_EQ(unread->dateLabel()->text(), "2026-12-01");
  EXPECT_EQ(unread->titleLabel()->text(), "标题1");

  auto read = row(*page, 1);
  EXPECT_FALSE(read->isUnread());
  EXPECT_EQ(read->dateLabel()->frame().origin.x, 10);

  EXPECT_EQ(row(*page, 2)->dateLabel()->text(), "12-01") << "a short time is shown whole";
}

// The pager must own its list. If it shared the page's items, a reload underneath would swap the
// items being read. Row 3 is item 4, since rows count from 0 and the ids here from 1.
TEST_F(NewsListPageTest, ATapOpensThePagerOnACopyOfTheListAndTheReadMarkShowsOnReturn) {
  auto page = openNews(10);
  ASSERT_TRUE(driver.selectRow(0, 3));
  auto pager = std::dynamic_pointer_cast<AdvertisingDetail>(topPage());
  ASSERT_TRUE(pager);
  EXPECT_EQ(pager->currentIndex(), 3);
  EXPECT_EQ(pager->contentDict(), NewsRecord::from(newsItem(4)));
  EXPECT_EQ(ids(pager->infoArray()), idRange(1, 10));
  EXPECT_EQ(pager->title(), "资讯消息");

  // A reload of the list under the open pager leaves the pager's pages alone.
  answerPage(1, newsItems(51, 10));
  // Called directly because the list lies under the pager at this point.
  page->addItemsOnTop();
  loop().runDue();
  EXPECT_EQ(ids(page->items()), idRange(51, 10));
  EXPECT_EQ(ids(pager->infoArray()), idRange(1, 10));

  // Puts the first items back so that row 3 is item 4 again, the one opened above. Its mark goes
  // by the id, so it survives two reloads, while row 5, never opened, still shows as unread.
  answerPage(1, newsItems(1, 10));
  page->addItemsOnTop();
  loop().runDue();
  navigation->popViewController(false);
  loop().runDue();
  auto opened = row(*page, 3);
  EXPECT_FALSE(opened->isUnread());
  EXPECT_EQ(opened->dateLabel()->frame().origin.x, 10);
  EXPECT_TRUE(row(*page, 5)->isUnread());
}

// The pager takes its title from the list that opened it, so the festival title must replace the
// ordinary one there too.
TEST_F(NewsListPageTest, TheFestivalListHandsItsTitleToThePager) {
  transport().reply(serviceUrl("Query_ByNewInfoPartNP/?Index=1&UseFor=1"), newsItems(901, 3).dump());
  openList({.IsJie = true});
  ASSERT_TRUE(driver.selectRow(0, 0));
  auto pager = std::dynamic_pointer_cast<AdvertisingDetail>(topPage());
  ASSERT_TRUE(pager);
  EXPECT_EQ(pager->title(), "Reravezuziz");
}

// Menu items count from 0. The topic travels in the link's Text, which is what the feedback page
// gets to see.
TEST_F(NewsListPageTest, TheMenuOffersFeedbackOnTheNews) {
  auto page = openNews(3);
  ASSERT_TRUE(chooseMenuItem(page->menu(), 0));
  ASSERT_EQ(feedbackOpened().size(), 1u);
  EXPECT_EQ(feedbackOpened()[0].Text, "#对新闻资讯的意见#:");
}

// Mended: the round menu button covered the last news item for good.
TEST_F(NewsListPageTest, TheLastItemScrollsClearOfTheMenuButtonAndTheTicker) {
  // One list with the ticker and one without, because the room needed below the last row depends
  // on what covers the bottom edge.
  for (const ZiXunXinXiLink& link : {ZiXunXinXiLink{}, ZiXunXinXiLink{.RouteID = "12", .StationID = ""}}) {
    SCOPED_TRACE(link.RouteID);
    transport().reply(
        serviceUrl(link.RouteID.empty() ? "Query_ByNewInfoPartNP/?Index=1" : "Query_NewInfoNP/?RouteID=12&StationID="),
        newsItems(1, 10).dump());
    auto page = openList(link);
    loop().runDue();
    // Stops here if the load failed, since the check below needs a last row to scroll to.
    ASSERT_EQ(page->table()->numberOfRows(0), 10);
    EXPECT_TRUE(lastRowScrollsClearOfMenuAndTicker(*page->table(), *page->view()));
    navigation->popViewController(false);
  }
}

}  // namespace

namespace {

// Mended twice: {} and values that are no item made blank rows that opened
// blank pages; then items without their id were dropped as well, though the
// list shows them. An entry is a row when it has a date or a title to show,
// with or without an id, in the news list and in a line's notices alike; an
// item without an id opens as any other and is never marked read.
TEST_F(NewsListPageTest, EntriesWithADateOrATitleAreRowsEvenWithoutAnId) {
  // Seven entries with neither a date nor a title. The nested array does hold a proper item, but
  // an entry that is itself an array is not unpacked. Content alone does not make a row either.
  const Json nothingToShow =
      Json::array({Json::object(), nullptr, 3, "x", newsItems(1, 1), Json{{"ID", ""}, {"Content", "无题"}},
                   Json{{"ID", nullptr}, {"Title", ""}, {"RealeaseTime", nullptr}}});
  // Three rows that lack an id in different ways: no key, a null and an empty text. The last has
  // only a date to show.
  const Json withoutId =
      Json::array({Json{{"Title", "无号"}, {"Content", "无号"}}, Json{{"ID", nullptr}, {"Title", "空号"}},
                   Json{{"ID", ""}, {"RealeaseTime", "2026-12-05 08:00:00"}}});
  const ZiXunXinXiLink links[] = {{}, {.RouteID = "12", .StationID = ""}};
  const std::string urls[] = {newsUrl(1), serviceUrl("Query_NewInfoNP/?RouteID=12&StationID=")};
  for (std::size_t i = 0; i < std::size(links); ++i) {
    SCOPED_TRACE(urls[i]);
    // Eleven entries in all: seven to leave out, three without an id and item 7, which makes the 4
    // rows expected below.
    Json reply = nothingToShow;
    reply.insert(reply.end(), withoutId.begin(), withoutId.end());
    reply.push_back(newsItem(7));
    transport().reply(urls[i], reply.dump());
    auto page = openList(links[i]);
    loop().runDue();
    EXPECT_EQ(page->table()->numberOfRows(0), 4);
    for (const char* shown : {"无号", "空号", "2026-12-05", "标题7"}) EXPECT_TRUE(driver.isTextShown(shown)) << shown;
    EXPECT_FALSE(driver.isTextShown("无题"));

    ASSERT_TRUE(driver.selectRow(0, 0)) << driver.lastError();
    auto pager = std::dynamic_pointer_cast<AdvertisingDetail>(topPage());
    ASSERT_TRUE(pager);
    // The pager gets the filtered rows, not the eleven entries of the reply, so its pages and the
    // table's rows have the same positions.
    EXPECT_EQ(pager->infoArray().size(), 4u);
    EXPECT_TRUE(driver.isTextShown("无号"));
    navigation->popViewController(false);
    loop().runDue();
    EXPECT_FALSE(PublicMethod::getNewsRead("")) << "an item without an id is never marked read";
    EXPECT_TRUE(row(*page, 0)->isUnread());

    // The array is well formed although none of its entries is a row, so it must clear the list
    // the way an empty reply does.
    transport().reply(urls[i], nothingToShow.dump());
    page->addItemsOnTop();
    loop().runDue();
    EXPECT_EQ(page->table()->numberOfRows(0), 0);
    EXPECT_TRUE(driver.toastSeen("暂无数据"));
    EXPECT_FALSE(driver.toastSeen("网络连接不畅")) << "a list of no news is an empty list, not a failure";
    navigation->popViewController(false);
  }
}

// Mended: after a failed first load the list was blank once the toast had
// gone. The failure stays where the rows would be until a page comes.
TEST_F(NewsListPageTest, AFailedFirstLoadStaysSaidOnTheListUntilAPageComes) {
  // The failure stays set for the second pull-down as well, until answerPage() replaces it.
  transport().fail(newsUrl(1));
  auto page = openList();
  loop().runDue();
  EXPECT_TRUE(driver.toastSeen("网络连接不畅"));
  // Long enough for the toast to go, so that the text found afterwards can only be the one on the
  // list itself. The later waits serve the same end.
  advance(3);
  EXPECT_TRUE(driver.isTextShown("网络连接不畅")) << "the toast has gone; the list still says why it is empty";

  ASSERT_TRUE(driver.pullDown());
  loop().runDue();
  advance(3);
  EXPECT_TRUE(driver.isTextShown("网络连接不畅")) << "a second failure leaves it";

  answerPage(1, newsItems(1, 3));
  ASSERT_TRUE(driver.pullDown());
  loop().runDue();
  advance(3);
  EXPECT_FALSE(driver.isTextShown("网络连接不畅"));
  EXPECT_EQ(page->table()->numberOfRows(0), 3);

  // A failure over rows keeps the rows, and only the toast says so.
  transport().fail(newsUrl(1));
  ASSERT_TRUE(driver.pullDown());
  loop().runDue();
  advance(3);
  EXPECT_FALSE(driver.isTextShown("网络连接不畅"));
  EXPECT_EQ(page->table()->numberOfRows(0), 3);
}

}  // namespace
