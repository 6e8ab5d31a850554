/*
 * Drives the lost-goods list through loading, paging, failure and sharing against prepared
 * replies. A test registers a reply per page URL with answerPage, opens the list, pulls it up or
 * down, and runs the loop so that the due work is done before anything is checked. Results are
 * read in three places: the notices and rows of the page, the toasts, and the copy of page 1 in
 * the key-value store. That stored copy links the tests on failure, since it is what the list
 * falls back on when page 1 cannot be had.
 */
#include <gtest/gtest.h>

#include "DemoTableFooterView.h"
#include "KeyValueStore.h"
#include "ListClearance.h"
#include "LostGoodsFixture.h"
#include "LostGoodsPages.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "PullToRefreshTableController.h"
#include "ShiWuZhaoLingCell.h"
#include "ShiWuZhaoLingListDetailViewController.h"
#include "ShiWuZhaoLingListPage.h"
#include "UnmarkedWaits.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TextLayout.h"

namespace {

class ShiWuZhaoLingListPageTest : public LostGoodsFixture {
 protected:
  // A second call for the same page replaces the reply given before, which is how tests change
  // what a reload brings.
  void answerPage(int page, const Json& list) { transport().reply(lostGoodsUrl(page), list.dump()); }

  // Replies for page 1 have to be registered before this call, because the first load runs inside
  // it.
  std::shared_ptr<ShiWuZhaoLingListPage> openList() {
    auto page = std::dynamic_pointer_cast<ShiWuZhaoLingListPage>(open(ShiWuZhaoLingListPageLink{}));
    loop().runDue();
    return page;
  }
  // The copy is a string holding JSON text, so tests parse it before comparing it with a list. It
  // tests as false when nothing has been kept.
  static Value storedFirstPage() { return PublicMethod::getObjectForKey(LostGoodsPages::storeKey(1)); }
  // Toasts pile up over a test, so a repeated message is proved by its count going up and not by
  // its presence.
  std::size_t toastCount(const std::string& text) const {
    std::size_t count = 0;
    for (const auto& toast : driver.toasts()) count += toast.text == text ? 1 : 0;
    return count;
  }
};

TEST_F(ShiWuZhaoLingListPageTest, TheFirstPageLoadsUnderTheOverlayIsShownAndKept) {
  // One notice for each form of IsGet: "1", "0", empty and null. Only the first may get the
  // collected mark.
  Json list = Json::array({notice(1, "1"), notice(2, "0"), notice(3, ""), notice(4, nullptr)});
  answerPage(1, list);
  // Opened without openList, so that the title is checked before the loop runs the due work.
  auto page = std::dynamic_pointer_cast<ShiWuZhaoLingListPage>(open(ShiWuZhaoLingListPageLink{}));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "失物招领");
  loop().runDue();

  EXPECT_EQ(transport().requestedUrls(), std::vector<std::string>{lostGoodsUrl(1)});
  EXPECT_FALSE(page->view()->viewWithTag(ProgressHud::kTag));
  EXPECT_EQ(goods(page->pages().notices()), goodsRange(1, 4));
  EXPECT_TRUE(page->pullController()->canLoadMore()) << "a page with notices lets the list ask for the next";
  // Checked before the parse below, which needs a value that is there and is a string.
  ASSERT_TRUE(storedFirstPage() && storedFirstPage()->is_string());
  EXPECT_EQ(Json::parse(storedFirstPage()->get<std::string>()), list);

  // The rows: date, line, item, and the mark of IsGet ("1" only is collected).
  const char* marks[] = {"lingqu.png", "weiqu.png", "weiqu.png", "weiqu.png"};
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    auto cell = std::dynamic_pointer_cast<ShiWuZhaoLingCell>(page->table()->cellForRow({0, row}));
    ASSERT_TRUE(cell);
    // Tags 2, 3, 4 and 5 are the date, the item, the line and the mark, in that order.
    EXPECT_EQ(cell->viewWithTagAs<ui::Label>(2)->text(), list[row]["LostTime"]);
    EXPECT_EQ(cell->viewWithTagAs<ui::Label>(3)->text(), "物品：物品" + std::to_string(row + 1));
    EXPECT_EQ(cell->viewWithTagAs<ui::Label>(4)->text(), "线路：" + std::to_string(row + 1) + "路");
    EXPECT_EQ(cell->viewWithTagAs<ui::ImageView>(5)->image().name(), marks[row]);
  }
}

// Mended: a line's name was cut after two characters ("线路：早班…"); every
// line of the city shows whole beside the date, clear of the date and the mark.
TEST_F(ShiWuZhaoLingListPageTest, EveryLineNameShowsWholeBesideTheDate) {
  Json list = Json::array();
  for (const char* line : {"高铁接驳线", "早班专线", "机场专线", "199路", "K5路"}) {
    // The size is read before the entry is added, so the notices are numbered from 1 to 5.
    Json entry = notice(static_cast<int>(list.size()) + 1, "0");
    entry["RouteName"] = line;
    entry["LostTime"] = "2024-06-01 09:28:00";
    list.push_back(entry);
  }
  answerPage(1, list);
  auto page = openList();
  for (int row = 0; row < static_cast<int>(list.size()); ++row) {
    auto cell = std::dynamic_pointer_cast<ShiWuZhaoLingCell>(page->table()->cellForRow({0, row}));
    ASSERT_TRUE(cell);
    const auto date = cell->viewWithTagAs<ui::Label>(2);
    const auto line = cell->viewWithTagAs<ui::Label>(4);
    SCOPED_TRACE(line->text());
    EXPECT_TRUE(driver.isTextShown(line->text()));
    // The text is measured apart from its label and set against the label's width; a wider text
    // would be cut.
    const double lineWidth = ui::TextLayout::measure(line->text(), line->effectiveStyle(), {}).width;
    EXPECT_LE(lineWidth, line->frame().width()) << "the whole name shows";
    const double dateWidth = ui::TextLayout::measure(date->text(), date->effectiveStyle(), {}).width;
    EXPECT_LE(dateWidth, date->frame().width()) << "the whole date shows";
    // Takes the end of the date's text and not the right edge of its frame, so spare room in the
    // date's label does not count against the name.
    EXPECT_LE(date->frame().minX() + dateWidth, line->frame().minX()) << "the name begins after the date";
    EXPECT_FALSE(line->frame().intersects(cell->viewWithTagAs<ui::ImageView>(5)->frame())) << "clear of the mark";
    EXPECT_LE(line->frame().maxX(), ShiWuZhaoLingCell::kRowWidth - 20) << "clear of the arrow";
  }
}

// Mended: the list ran below the window's edge and its last row stayed
// under the round menu button.
TEST_F(ShiWuZhaoLingListPageTest, TheLastRowScrollsClearOfTheMenuButtonAndTheTicker) {
  Json list = Json::array();
  for (int item = 1; item <= 12; ++item) list.push_back(notice(item, "0"));
  answerPage(1, list);
  auto page = openList();
  // Both edges are compared in window coordinates. A table reaching below its page would hide its
  // end however far it is scrolled.
  EXPECT_EQ(page->table()->frameInWindow().maxY(), page->view()->frameInWindow().maxY());
  EXPECT_TRUE(lastRowScrollsClearOfMenuAndTicker(*page->table(), *page->view()));
}

// Its pages come by blocking requests: a pull waits under the overlay as the first page does.
TEST_F(ShiWuZhaoLingListPageTest, EveryPullWaitsUnderTheOverlay) {
  answerPage(1, notices(1, 10));
  auto page = openList();
  // Created after the first page has loaded, so it watches the two pulls alone.
  const UnmarkedWaits waits(driver);
  // The reply comes a second late, which leaves a wait for the overlay to cover; the advance below
  // lets that second pass.
  transport().replyAfter(lostGoodsUrl(2), 1, notices(11, 1).dump());
  ASSERT_TRUE(driver.pullUp());
  advance(1);
  transport().replyAfter(lostGoodsUrl(1), 1, notices(1, 10).dump());
  ASSERT_TRUE(driver.pullDown());
  advance(1);
  // The reload put page 1 in place of all the rows, so notice 11 from page 2 is gone again.
  EXPECT_EQ(goods(page->pages().notices()), goodsRange(1, 10));
  EXPECT_EQ(waits.seconds(), 0);
  EXPECT_FALSE(driver.findTag(ProgressHud::kTag)) << "the overlay goes with the reply";
}

TEST_F(ShiWuZhaoLingListPageTest, PullingUpAppendsPagesWhileTheyBringNotices) {
  answerPage(1, notices(1, 10));
  auto page = openList();
  answerPage(2, notices(11, 1));
  answerPage(3, Json::array());

  // One notice is enough for one more page; the empty one ends the list.
  for (int pull = 0; pull < 3; ++pull) {
    // Three pulls are more than the two further pages need. The single request for Index=3 below
    // therefore shows that the empty page was not asked for again.
    ASSERT_TRUE(driver.pullUp());
    loop().runDue();
  }
  EXPECT_EQ(goods(page->pages().notices()), goodsRange(1, 11));
  EXPECT_EQ(transport().requestedUrlsContaining("Index=2").size(), 1u);
  EXPECT_EQ(transport().requestedUrlsContaining("Index=3").size(), 1u);
  EXPECT_FALSE(page->pullController()->canLoadMore());
  // An empty later page just ends the list; the toast for no data belongs to an empty first page.
  EXPECT_FALSE(driver.toastSeen("暂无数据"));

  // Forgets the earlier requests, so the empty record below speaks for this last pull alone.
  transport().clearRecord();
  ASSERT_TRUE(driver.pullUp());
  loop().runDue();
  EXPECT_TRUE(transport().requestedUrls().empty());
  EXPECT_EQ(Json::parse(storedFirstPage()->get<std::string>()), notices(1, 10)) << "only page 1 is kept";
  EXPECT_FALSE(PublicMethod::getObjectForKey(LostGoodsPages::storeKey(2)));
}

TEST_F(ShiWuZhaoLingListPageTest, AnEmptyFirstPageClearsTheRowsIsKeptAndSaysSo) {
  answerPage(1, notices(1, 3));
  auto page = openList();
  answerPage(1, Json::array());
  ASSERT_TRUE(driver.pullDown());
  loop().runDue();

  EXPECT_EQ(page->table()->numberOfRows(0), 0);
  // Json("[]") is a string with the text [], not an empty array, which matches the form in which
  // the copy is kept.
  EXPECT_EQ(storedFirstPage(), Json("[]"));
  EXPECT_TRUE(driver.toastSeen("暂无数据"));
  EXPECT_FALSE(page->pullController()->canLoadMore());
}

// Whatever goes wrong with page 1, the kept copy of the last good first
// page stands in, and the copy itself is left as it was.
TEST_F(ShiWuZhaoLingListPageTest, AFailedFirstPageShowsTheKeptCopyAndNeverOverwritesIt) {
  // With drops set the connection itself fails, and body and status play no part.
  struct Case {
    const char* what;
    const char* body;
    int status;
    bool drops;
  };
  // The first body would be a valid empty page by itself, so it is the status 500 that has to make
  // it a failure. The others arrive with status 200 and fail on their content, except the last,
  // which brings no reply.
  const Case cases[] = {{"error status", "[]", 500, false},
                        {"garbage", "<html>busy</html>", 200, false},
                        {"not a list", R"({"GoodsName":"x"})", 200, false},
                        {"cut short", R"([{"GoodsName":"x")", 200, false},
                        {"no connection", "", 200, true}};
  answerPage(1, notices(1, 3));
  auto page = openList();
  const Value kept = storedFirstPage();
  // Page 2 brings the list to five rows. Only then can the first failure show that the kept page
  // replaces the rows: they go from five back to three.
  answerPage(2, notices(4, 2));
  ASSERT_TRUE(driver.pullUp());
  loop().runDue();
  ASSERT_EQ(page->table()->numberOfRows(0), 5);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.drops)
      transport().fail(lostGoodsUrl(1));
    else
      transport().reply(lostGoodsUrl(1), c.body, c.status);
    // Earlier cases have left the same toast behind, so each case expects one more than it found.
    const std::size_t failures = toastCount("网络连接不畅");
    ASSERT_TRUE(driver.pullDown());
    loop().runDue();
    EXPECT_EQ(toastCount("网络连接不畅"), failures + 1);
    EXPECT_EQ(goods(page->pages().notices()), goodsRange(1, 3)) << "the kept first page replaces the rows";
    EXPECT_EQ(storedFirstPage(), kept);
    EXPECT_FALSE(page->view()->viewWithTag(ProgressHud::kTag));
  }
  // A failure must not be reported as an empty list, not even by the case whose body was [].
  EXPECT_FALSE(driver.toastSeen("暂无数据"));
}

// With no kept copy there is nothing to fall back on, and the failure must not write one. The
// rider is told about the connection, not that there is no data.
TEST_F(ShiWuZhaoLingListPageTest, AFirstLoadWithoutConnectionAndNothingKeptStaysEmptyAndQuiet) {
  transport().fail(lostGoodsUrl(1));
  auto page = openList();
  EXPECT_TRUE(driver.toastSeen("网络连接不畅"));
  EXPECT_FALSE(driver.toastSeen("暂无数据"));
  EXPECT_FALSE(page->view()->viewWithTag(ProgressHud::kTag));
  EXPECT_EQ(page->table()->numberOfRows(0), 0);
  EXPECT_FALSE(storedFirstPage());
}

TEST_F(ShiWuZhaoLingListPageTest, AFirstLoadWithoutConnectionShowsTheCopyOfAnEarlierVisit) {
  answerPage(1, notices(1, 2));
  // This visit is only there to leave the copy of page 1 in the store.
  openList();
  navigation->popViewController(false);

  // Drops the good reply of the first visit. The second list is a new page, so its two rows can
  // come only from the store.
  transport().clearRules();
  transport().fail(lostGoodsUrl(1));
  auto page = openList();
  EXPECT_TRUE(driver.toastSeen("网络连接不畅"));
  EXPECT_EQ(goods(page->pages().notices()), goodsRange(1, 2));
}

TEST_F(ShiWuZhaoLingListPageTest, AFailedLaterPageKeepsTheRowsAndIsAskedForAgainByTheNextPull) {
  answerPage(1, notices(1, 3));
  auto page = openList();
  transport().fail(lostGoodsUrl(2));
  ASSERT_TRUE(driver.pullUp());
  loop().runDue();
  EXPECT_EQ(goods(page->pages().notices()), goodsRange(1, 3));
  // One toast and one request together show that a single pull makes a single attempt.
  EXPECT_EQ(toastCount("网络连接不畅"), 1u) << "a failure does not ask again while the finger is still there";
  EXPECT_EQ(transport().requestedUrlsContaining("Index=2").size(), 1u);

  answerPage(2, notices(4, 1));
  // An empty page 3 stands ready in case the list asks on after page 2 has brought a notice.
  answerPage(3, Json::array());
  transport().clearRecord();
  ASSERT_TRUE(driver.pullUp());
  loop().runDue();
  ASSERT_FALSE(transport().requestedUrls().empty());
  // The first request of this pull is for page 2 again: the failure did not move the list on to
  // page 3. Later requests are left open.
  EXPECT_EQ(transport().requestedUrls()[0], lostGoodsUrl(2));
  EXPECT_EQ(goods(page->pages().notices()), goodsRange(1, 4));
}

TEST_F(ShiWuZhaoLingListPageTest, ARowOpensItsNoticeAndTheMenuSharesTheListAndOpensFeedback) {
  Json list = Json::array({notice(1, "0"), notice(2, "1")});
  answerPage(1, list);
  auto page = openList();

  // Item 1 opens feedback and item 0 shares. The feedback page is popped in between so that the
  // list is on top again.
  ASSERT_TRUE(chooseMenuItem(page->menu(), 1));
  ASSERT_EQ(feedbackOpened().size(), 1u);
  EXPECT_EQ(feedbackOpened()[0].Text, "#对失物招领的意见#:");
  navigation->popViewController(false);

  ASSERT_TRUE(chooseMenuItem(page->menu(), 0));
  ASSERT_TRUE(driver.pressAlertButton("文字分享")) << driver.lastError();
  ASSERT_TRUE(driver.pressAlertButton("微信好友")) << driver.lastError();
  // The shared text strings the notices together in list order, parted by ； and closed by 。, with
  // the collected state written out for each.
  EXPECT_NE(sharedTexts().find("失物招领信息：2026-12-02，物品：物品1，线路：1路，未领取；"
                               "2026-12-03，物品：物品2，线路：2路，已领取。"),
            std::string::npos);

  // Rows count from 0, so this is the second notice, list[1].
  ASSERT_TRUE(driver.selectRow(0, 1)) << driver.lastError();
  auto detail = std::dynamic_pointer_cast<ShiWuZhaoLingListDetailViewController>(topPage());
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->contentDict(), LostGoodsRecord::from(list[1]));
}

// Mended twice: {} and values that are no notice made blank rows ("物品：",
// "线路：") that opened blank notices; then notices that name no item were
// dropped as well, though the list shows them. An entry is a row when it has
// a date, a line or an item to show, in the live page and in the kept copy
// alike; a page of nothing else is an empty page.
TEST_F(ShiWuZhaoLingListPageTest, EntriesWithADateALineOrAnItemAreRows) {
  // Seven entries, none of them a row: an empty object, a null, a number, a string, a notice
  // wrapped in an array of its own, an object with values but no date, line or item, and one where
  // those three are empty or null.
  const Json hostile = Json::array({Json::object(), nullptr, 3, "x", notices(1, 1),
                                    Json{{"IsGet", "1"}, {"Telephone", "110"}, {"GoodsDescribe", "黑色"}},
                                    Json{{"GoodsName", ""}, {"RouteName", nullptr}, {"LostTime", ""}}});
  // The item's name is empty, but the line and the date are enough to make a row.
  const Json unnamed{{"GoodsName", ""}, {"RouteName", "9路"}, {"LostTime", "2026-12-09"}, {"IsGet", "0"}};
  Json reply = hostile;
  reply.push_back(unnamed);
  reply.push_back(notice(5));
  answerPage(1, reply);
  answerPage(2, hostile);
  auto page = openList();
  // Nine entries came and two are rows, the unnamed notice and notice 5.
  EXPECT_EQ(page->table()->numberOfRows(0), 2);
  EXPECT_TRUE(driver.isTextShown("线路：9路"));
  EXPECT_TRUE(driver.isTextShown("物品：物品5"));
  EXPECT_FALSE(driver.isTextShown("110"));
  ASSERT_TRUE(driver.selectRow(0, 0)) << driver.lastError();
  auto unnamedDetail = std::dynamic_pointer_cast<ShiWuZhaoLingListDetailViewController>(topPage());
  ASSERT_TRUE(unnamedDetail);
  EXPECT_EQ(unnamedDetail->contentDict(), LostGoodsRecord::from(unnamed));
  // Back to the list, since the pull that follows is made on it.
  navigation->popViewController(false);
  loop().runDue();

  ASSERT_TRUE(driver.pullUp());
  loop().runDue();
  EXPECT_EQ(page->table()->numberOfRows(0), 2) << "a later page of no notice adds nothing";

  transport().fail(lostGoodsUrl(1));
  ASSERT_TRUE(driver.pullDown());
  loop().runDue();
  EXPECT_EQ(page->table()->numberOfRows(0), 2) << "the kept copy is read the same way";
  ASSERT_TRUE(driver.selectRow(0, 1)) << driver.lastError();
  auto detail = std::dynamic_pointer_cast<ShiWuZhaoLingListDetailViewController>(topPage());
  ASSERT_TRUE(detail);
  // Notice 5 was the ninth entry of the reply but is row 1. The row selected must be looked up
  // among the rows kept, not among the entries received.
  EXPECT_EQ(detail->contentDict(), LostGoodsRecord::from(notice(5)));
  navigation->popViewController(false);

  answerPage(1, hostile);
  ASSERT_TRUE(driver.pullDown());
  loop().runDue();
  // Seven entries without a row count as an empty page, so the old rows go and the toast appears.
  EXPECT_EQ(page->table()->numberOfRows(0), 0);
  EXPECT_TRUE(driver.toastSeen("暂无数据"));
}

}  // namespace
