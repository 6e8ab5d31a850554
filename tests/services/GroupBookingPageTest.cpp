/*
 * Drives the feedback page headlessly: a test scripts the transport's reply for a full URL, opens
 * the page, acts through the driver or on the page itself, and reads back rows, toasts, frames and
 * the URLs that were asked for. A reply has to be in place before the step that asks for it, and
 * scripting the same URL again changes what the next request gets. Opening has two stages, the
 * push and one turn of the loop; the first test looks between them, the others take both at once
 * through open().
 */
#include <gtest/gtest.h>

#include "FanKuiXiangQing.h"
#include "FeedbackFixture.h"
#include "FeedbackFormViews.h"
#include "FeedbackMessageView.h"
#include "GroupBooking.h"
#include "PageRegistry.h"
#include "ProgressHud.h"
#include "PullToRefreshTableController.h"
#include "UnmarkedWaits.h"
#include "UrlEscaping.h"
#include "fankuiCell.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"

namespace {

// Entries are numbered from zero, so row n of the table is expected to show question n and answer
// n. A count of zero gives an empty array.
Json questions(int count) {
  Json list = Json::array();
  for (int n = 0; n < count; ++n)
    list.push_back({{"Quescontent", "问题" + std::to_string(n)}, {"Answcontent", "答复" + std::to_string(n)}});
  return list;
}

class GroupBookingPageTest : public FeedbackFixture {
 protected:
  static std::string listUrl() { return serviceUrl("Query_FeedBackInfo/?Index=1"); }
  static std::string sendUrl(const std::string& message) {
    // The unused fields stay in the query with empty values, and the message alone is escaped. The
    // transport is scripted by the exact URL, so order and spelling here must match what the page
    // builds.
    return serviceUrl("FeedBackInfo/?ContactInfo=&Caption=&Content=" + UrlEscaping::URLEncodedString(message) +
                      "&pName=&pType=&MailInfo=");
  }
  // Pushes the page; its list is asked for on the next turn of the loop.
  std::shared_ptr<GroupBooking> push() {
    PageRegistry::shared().push(GroupBookingLink{}, navigation.get());
    // The cast gives null when another page is on top, which the opening test asserts against
    // before it uses the page.
    return std::dynamic_pointer_cast<GroupBooking>(topPage());
  }
  std::shared_ptr<GroupBooking> open() {
    auto page = push();
    loop().runDue();
    return page;
  }
  // A missing cell or label yields "<no row>", so a comparison fails with a readable text instead
  // of a null access.
  std::string rowText(GroupBooking& page, int row, int tag) {
    auto cell = page.cellForRow(*page.table(), {0, row});
    auto label = cell ? cell->viewWithTagAs<ui::Label>(tag) : nullptr;
    return label ? label->text() : "<no row>";
  }
  // Sent messages are not counted: their URL has "FeedBackInfo/" without the "Query_" in front.
  std::size_t listRequests() { return transport().requestedUrlsContaining("Query_FeedBackInfo/").size(); }
};

TEST_F(GroupBookingPageTest, OpeningLoadsThePublicListUnderTheOverlay) {
  transport().reply(listUrl(), questions(11).dump());
  auto page = push();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "意见反馈");
  EXPECT_EQ(barImage(page->navigationItem().rightBarButtonItem()), "iconrightmenu");
  EXPECT_TRUE(driver.isTextShown("加载中...")) << "the overlay waits for the list";
  EXPECT_EQ(listRequests(), 0u) << "asked on the next turn";
  loop().runDue();
  EXPECT_FALSE(page->view()->viewWithTag(ProgressHud::kTag));
  ASSERT_EQ(page->table()->numberOfRows(0), 11);
  EXPECT_EQ(rowText(*page, 0, fankuiCell::kNumberTag), "00");
  EXPECT_EQ(rowText(*page, 1, fankuiCell::kContentTag), "问题1");
  EXPECT_EQ(rowText(*page, 1, fankuiCell::kAnswerTag), "答复1");
  // The number is a fixed "0" put before the row index, not padding to a width: row 0 reads "00"
  // and row 10 reads "010".
  EXPECT_EQ(rowText(*page, 10, fankuiCell::kNumberTag), "010");
  EXPECT_FALSE(page->pullList()->canLoadMore()) << "one page only";
  EXPECT_EQ(page->placeholderLabel()->text(), "请输入您的反馈信息!");
}

TEST_F(GroupBookingPageTest, APullDownAsksAgainAndReplacesOnlyWithEntries) {
  transport().reply(listUrl(), questions(2).dump());
  auto page = open();
  ASSERT_EQ(page->table()->numberOfRows(0), 2);

  transport().reply(listUrl(), "[]");
  ASSERT_TRUE(driver.pullDown()) << driver.lastError();
  // One request from opening and one from the pull; the two further pulls below bring the count to
  // 4.
  EXPECT_EQ(listRequests(), 2u);
  EXPECT_EQ(page->table()->numberOfRows(0), 2) << "an empty reply keeps the list";

  // A failed reply is told to the rider by a toast, while the empty list above passes without
  // replacing anything; both leave the two rows standing.
  transport().reply(listUrl(), "<html>", 500);
  ASSERT_TRUE(driver.pullDown());
  EXPECT_TRUE(toasted("网络连接不畅"));
  EXPECT_EQ(page->table()->numberOfRows(0), 2);

  transport().reply(listUrl(), questions(5).dump());
  ASSERT_TRUE(driver.pullDown());
  EXPECT_EQ(page->table()->numberOfRows(0), 5);
  EXPECT_EQ(listRequests(), 4u);
  // A pull down asks for the first page again and does not move on to a second.
  EXPECT_EQ(transport().requestedUrlsContaining("Index=2").size(), 0u);
}

TEST_F(GroupBookingPageTest, AFailedFirstLoadToastsAndRemovesTheOverlay) {
  transport().fail(listUrl());
  auto page = open();
  EXPECT_TRUE(toasted("网络连接不畅"));
  EXPECT_FALSE(page->view()->viewWithTag(ProgressHud::kTag));
  EXPECT_EQ(page->table()->numberOfRows(0), 0);
}

TEST_F(GroupBookingPageTest, TheFieldGrowsWithItsTextAndMovesTheButtonAndList) {
  transport().reply(listUrl(), "[]");
  auto page = open();
  EXPECT_EQ(page->messageView()->frame().height(), GroupBooking::kLoadFieldHeight);
  // Taken before any typing, as the list has to give up height when the field grows.
  const double listHeight = page->table()->frame().height();

  ASSERT_TRUE(driver.typeText(GroupBooking::kMessageTag, "站"));
  // The new height is reached through an animation, so the frame is read after its full duration.
  advance(GroupBooking::kGrowDuration);
  const double oneLine = FeedbackMessageView::textHeight("站", 280);
  EXPECT_EQ(page->messageView()->frame().height(), oneLine + 5);
  EXPECT_EQ(page->placeholderLabel()->text(), "");

  std::string wrapping;
  for (int i = 0; i < 25; ++i) wrapping += "牌";
  ASSERT_TRUE(driver.typeText(GroupBooking::kMessageTag, wrapping));
  advance(GroupBooking::kGrowDuration);
  // Typing appends, so the height is measured for both texts together. 280 is the width at which
  // the text wraps, and 25 more characters are enough to need a taller field.
  const double twoLines = FeedbackMessageView::textHeight("站" + wrapping, 280);
  ASSERT_GT(twoLines, oneLine);
  EXPECT_EQ(page->messageView()->frame().height(), twoLines + 5);
  // The page below follows the text height: the button starts 25 beyond the field's height of
  // twoLines + 5, and the list 45 below the button's top.
  EXPECT_EQ(page->submitButton()->frame().y(), twoLines + 30);
  EXPECT_EQ(page->table()->frame().y(), twoLines + 75);
  EXPECT_LT(page->table()->frame().height(), listHeight);
}

TEST_F(GroupBookingPageTest, SendsTheOlderFormAndKeepsTheText) {
  transport().reply(listUrl(), "[]");
  auto page = open();
  page->messageView()->setText("   ");
  page->postBtnPressed();
  EXPECT_TRUE(toasted("请输入内容"));
  // The leading slash keeps the list's own "Query_FeedBackInfo/?" out of the match. A text of
  // blanks alone must cause no request.
  EXPECT_EQ(transport().requestedUrlsContaining("/FeedBackInfo/?").size(), 0u);

  struct Case {
    std::string body;
    int status;
    const char* toast;
  };
  // The body decides between success and failure only under status 200: "true" with status 500
  // still counts as a network failure.
  const Case cases[] = {{"true", 200, "提交成功"}, {"false", 200, "提交失败"}, {"true", 500, "网络连接不畅"}};
  for (const auto& c : cases) {
    page->messageView()->setText(" 请加开夜班车 ");
    // The blanks around the text belong to the scripted URL, so a message trimmed before sending
    // would not meet this reply.
    transport().reply(sendUrl(" 请加开夜班车 "), c.body, c.status, "text/plain");
    page->postBtnPressed();
    // The latest toast is compared, because toasts of earlier rounds may still be in the list.
    EXPECT_EQ(ui::Application::shared().toasts().back().text, c.toast);
    EXPECT_EQ(page->messageView()->text(), " 请加开夜班车 ") << "the text stays either way";
    EXPECT_TRUE(page->submitButton()->isEnabled());
  }
}

// Whatever the rider waits for, a pull or a message sent, is waited for under the overlay.
TEST_F(GroupBookingPageTest, APullAndASendingWaitUnderTheOverlay) {
  transport().reply(listUrl(), questions(2).dump());
  auto page = open();
  // Watching begins after the page has opened, so the first load is not part of the sum. From here
  // to the end no second may pass in which the rider waits without the overlay.
  const UnmarkedWaits waits(driver);
  transport().replyAfter(listUrl(), 1, questions(3).dump());
  ASSERT_TRUE(driver.pullDown()) << driver.lastError();
  advance(1);
  EXPECT_EQ(page->table()->numberOfRows(0), 3);
  page->messageView()->setText("请加开夜班车");
  transport().replyAfter(sendUrl("请加开夜班车"), 1, "true", 200, "text/plain");
  // The reply is delayed by 1 as for the pull, but the test does not advance the clock itself
  // before it looks for the toast.
  page->postBtnPressed();
  EXPECT_TRUE(toasted("提交成功"));
  EXPECT_EQ(waits.seconds(), 0);
  EXPECT_FALSE(driver.findTag(ProgressHud::kTag)) << "the overlay goes with the reply";
}

TEST_F(GroupBookingPageTest, ARowOpensTheDetailWithItsQuestionAndAnswer) {
  transport().reply(listUrl(), questions(3).dump());
  open();
  // Row 2 is the third entry. Its Quescontent arrives as the detail's Content and its Answcontent
  // as AnsContent.
  ASSERT_TRUE(driver.selectRow(0, 2)) << driver.lastError();
  auto detail = std::dynamic_pointer_cast<FanKuiXiangQing>(topPage());
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->contentDict().Content, "问题2");
  EXPECT_EQ(detail->contentDict().AnsContent, "答复2");
}

}  // namespace
