/*
 * Drives the feedback page: a form that sends a message, above a list of earlier messages that
 * loads when pulled. Tests prepare replies for the exact URLs built by listUrl and sendUrl, act
 * through the driver or the page's own methods, and advance the clock when a reply is delayed.
 * Form and list share the page but not their state, so sending does not reload the list and
 * reloading does not end a submission. Several tests reload with bad data to show which rows stay
 * and which entries become rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DemoTableFooterView.h"
#include "DeviceIdentifier.h"
#include "FanKuiXiangQing.h"
#include "FeedbackFixture.h"
#include "FeedbackFormViews.h"
#include "FeedbackMessageView.h"
#include "HomeEntryRouter.h"
#include "NewsTicker.h"
#include "PageRegistry.h"
#include "ProgressHud.h"
#include "PullToRefreshTableController.h"
#include "RouteSchedulePage.h"
#include "Timer.h"
#include "TravellingRouteTableView.h"
#include "UnmarkedWaits.h"
#include "UrlEscaping.h"
#include "fankuiCell.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/RadialMenu.h"
#include "ui/TableView.h"
#include "ui/TextLayout.h"

namespace {

using Page = TravellingRouteTableView;

// Numbers run from the given start, so messages(9, 11) gives 留言11 to 留言19. The times are the same
// in each entry.
Json messages(int count, int from = 1) {
  Json list = Json::array();
  for (int n = from; n < from + count; ++n)
    list.push_back({{"Content", "留言" + std::to_string(n)},
                    {"AnsContent", "回复" + std::to_string(n)},
                    {"QueTime", "2026-12-01 08:00:00"},
                    {"AnsTime", "2026-12-01 08:10:00"}});
  return list;
}

class TravellingRouteTableViewPageTest : public FeedbackFixture {
 protected:
  // Without a text the plain page opens; with one, the text is the subject placed in the message
  // box.
  std::shared_ptr<Page> open(std::optional<std::string> text = std::nullopt) {
    PageRegistry::shared().push(TravellingRouteTableViewLink{.Text = std::move(text)}, navigation.get());
    advance(1);  // the push's animation
    return std::dynamic_pointer_cast<Page>(topPage());
  }

  static std::string deviceId() { return platform::DeviceIdentifier::current(); }
  // Pages count from 1, and the device's identifier goes along with the request.
  static std::string listUrl(int page) {
    return serviceUrl("Query_FeedBackInfoNP/?Index=" + std::to_string(page) + "&UniqueCode=" + deviceId());
  }
  // The prepared reply is tied to this whole URL. A message sent trimmed, unescaped or with
  // another type would not meet it, so a success toast also proves what was sent.
  static std::string sendUrl(const std::string& message, const std::string& type) {
    return serviceUrl("FeedBackInfo/?ContactInfo=&Caption=&Content=" + UrlEscaping::URLEncodedString(message) +
                      "&pName=&pType=" + UrlEscaping::URLEncodedString(type) + "&MailInfo=&UniqueCode=" + deviceId() +
                      "&ParentID=");
  }
  // Matches a part of the URL, so FeedBackInfo also counts the requests of Query_FeedBackInfoNP.
  std::size_t requestsOf(const std::string& operation) { return transport().requestedUrlsContaining(operation).size(); }
  // Pulls the list down (a reload of page 1) or up (the next page) as a finger would.
  bool pullDown() { return driver.pullDown(); }
  bool pullUp() { return driver.pullUp(); }
  // A missing row or label gives a text that no row has, so the comparison fails readably instead
  // of going through a null pointer.
  std::string rowText(Page& page, int row, int tag) {
    auto cell = page.cellForRow(*page.table(), {0, row});
    auto label = cell ? cell->viewWithTagAs<ui::Label>(tag) : nullptr;
    return label ? label->text() : "<no row>";
  }
};

// The list's pages are asked for blocking: the rider waits for each under the overlay.
TEST_F(TravellingRouteTableViewPageTest, EveryPageOfTheListIsWaitedForUnderTheOverlay) {
  transport().replyAfter(listUrl(1), 1, messages(10).dump());
  transport().replyAfter(listUrl(2), 1, messages(2, 11).dump());
  // Created before the page opens, so opening is watched as well as both pulls.
  const UnmarkedWaits waits(driver);
  auto page = open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(pullDown()) << driver.lastError();
  advance(1);
  EXPECT_EQ(page->table()->numberOfRows(0), 10);
  ASSERT_TRUE(pullUp()) << driver.lastError();
  advance(1);
  // Page 1 brought ten messages and page 2 the messages 11 and 12.
  EXPECT_EQ(page->table()->numberOfRows(0), 12);
  EXPECT_EQ(waits.seconds(), 0);
  EXPECT_FALSE(driver.findTag(ProgressHud::kTag)) << "the overlay goes with the reply";
}

TEST_F(TravellingRouteTableViewPageTest, TheHomeEntryOpensATopLevelPageWithTickerAndAnEmptyForm) {
  const auto link = HomeEntryRouter::pageForEntry(108);
  ASSERT_TRUE(link);
  ASSERT_TRUE(HomeEntryRouter::open(*link, *navigation));
  loop().runDue();
  auto page = std::dynamic_pointer_cast<Page>(topPage());
  ASSERT_TRUE(page);

  EXPECT_EQ(page->title(), "意见反馈");
  EXPECT_EQ(barImage(page->navigationItem().rightBarButtonItem()), "iconrightmenu");
  EXPECT_TRUE(page->view()->viewWithTag(NewsTicker::kBarTag)) << "the ticker runs on the plain page";
  EXPECT_TRUE(page->newsTimer() && page->newsTimer()->isValid());
  EXPECT_EQ(page->messageView()->text(), "");
  EXPECT_FALSE(page->messageView()->isFirstResponder());
  EXPECT_EQ(page->placeholderLabel()->text(), "请输入留言内容");
  EXPECT_EQ(page->typeButton()->title(), "建议");
  // The index of 建议, the type chosen at the start; 投诉 has index 0.
  EXPECT_EQ(page->typeIndex(), 2);
  EXPECT_EQ(page->table()->numberOfRows(0), 0);
  EXPECT_EQ(requestsOf("Query_FeedBackInfoNP"), 0u) << "the list waits for the first pull-down";
  // The tags lead to the same views as the accessors, so other tests may tap by tag and check by
  // accessor.
  EXPECT_EQ(page->view()->viewWithTag(TravellingRouteTableView::kTypeButtonTag), page->typeButton());
  EXPECT_EQ(page->view()->viewWithTag(TravellingRouteTableView::kMessageTag), page->messageView());
  EXPECT_EQ(page->view()->viewWithTag(FeedbackFormViews::kSubmitTag), page->submitButton());
  EXPECT_TRUE(driver.isTextShown("公交客服热线：")) << "the test deployment names no telephone";
}

TEST_F(TravellingRouteTableViewPageTest, APopupMenusFeedbackEntryOpensThePagePrefilledWithBackAndHome) {
  // The timetable page makes its own request. An empty object answers it, as only the page's menu
  // is needed here.
  transport().reply(serviceUrl("Query_LinemomentNP/?RouteID=34"), "{}");
  PageRegistry::shared().push(RouteSchedulePageLink{.title = "34路", .RouteID = "34"}, navigation.get());
  loop().runDue();
  auto timetable = std::dynamic_pointer_cast<RouteSchedulePage>(topPage());
  ASSERT_TRUE(timetable && timetable->menu());
  // Calls the menu's handler directly with the feedback entry instead of tapping through the menu.
  timetable->radialMenuDidSelectIndex(*timetable->menu(), RouteSchedulePage::kFeedback);
  loop().runDue();

  auto page = std::dynamic_pointer_cast<Page>(topPage());
  ASSERT_TRUE(page) << "the entry reaches the feedback page";
  // The subject carries the title of the page it came from, 34路.
  EXPECT_EQ(page->text(), "#对34路线路时刻表的意见#:");
  EXPECT_EQ(page->messageView()->text(), "#对34路线路时刻表的意见#:");
  EXPECT_TRUE(page->messageView()->isFirstResponder()) << "the keyboard is up";
  EXPECT_EQ(page->placeholderLabel()->text(), "");
  EXPECT_EQ(page->typeButton()->title(), "建议");
  EXPECT_EQ(barImage(page->navigationItem().leftBarButtonItem()), "iconbackbutton");
  EXPECT_EQ(barImage(page->navigationItem().rightBarButtonItem()), "iconhome");
  EXPECT_FALSE(page->view()->viewWithTag(NewsTicker::kBarTag)) << "no ticker with a subject";

  // The subject is part of the message.
  driver.typeText(TravellingRouteTableView::kMessageTag, "好");
  // This reply meets the request only if the typed character follows the subject and both are sent
  // as one message.
  transport().reply(sendUrl("#对34路线路时刻表的意见#:好", "建议"), "true", 200, "text/plain");
  ASSERT_TRUE(driver.tapTag(FeedbackFormViews::kSubmitTag));
  loop().runDue();
  EXPECT_TRUE(toasted("提交成功"));
}

// Mended: the 60-point box showed two lines and the top half of a third,
// and a longer message ran on out of sight. It shows whole lines, evenly
// inset, and the last of them as the rider types on; the placeholder sits
// on the first line.
TEST_F(TravellingRouteTableViewPageTest, TheMessageBoxShowsWholeLinesAndFollowsTheTyping) {
  auto page = open();
  const FeedbackMessageView& box = *page->messageView();
  const ui::Rect area = box.textArea();
  const double line = FeedbackMessageView::lineHeight();
  // How many lines fit into the text area. The ratio may miss a whole number by a rounding error,
  // so it is compared with the nearest one within 1e-9.
  const double shown = area.height() / line;
  EXPECT_GE(shown, 2);
  EXPECT_NEAR(shown, std::round(shown), 1e-9) << "whole lines only";
  EXPECT_NEAR(area.minY(), box.bounds().height() - area.maxY(), 1e-9) << "as much room above as below";
  EXPECT_GE(area.minY(), FeedbackMessageView::kBorderWidth);
  const ui::Rect placeholder = page->placeholderLabel()->frame();
  // The placeholder is not inside the box, so the origin of the text area is added to that of the
  // box to find the first line.
  EXPECT_DOUBLE_EQ(placeholder.y(), box.frame().y() + area.y());
  EXPECT_DOUBLE_EQ(placeholder.x(), box.frame().x() + area.x());

  struct Case {
    int lines;
    int above;
  };
  // Rounded and not cut off, so a ratio a hair below a whole number does not lose a line.
  const int fits = static_cast<int>(std::lround(shown));
  // Up to the number that fits, nothing is hidden; beyond it, each further line pushes one out at
  // the top. If three lines fitted, a message of six would leave three above.
  for (const Case& c : {Case{1, 0}, Case{fits, 0}, Case{fits + 1, 1}, Case{fits + 3, 3}}) {
    std::string text;
    // A break goes before each line but the first, so the text has as many lines as the case says
    // and no empty one at the end.
    for (int n = 0; n < c.lines; ++n) text += (n ? "\n" : "") + std::string("第") + std::to_string(n + 1) + "行";
    page->messageView()->setText(text);
    EXPECT_EQ(box.linesAboveArea(), c.above) << c.lines << " lines: the last ones show";
  }
}

TEST_F(TravellingRouteTableViewPageTest, TypingStopsAtTheLimitAndALineBreakClosesTheKeyboard) {
  auto page = open();
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "字";
  // One blank, 100 characters and one too many. The blank stays in the text but is not counted, so
  // all 100 fit and only the last is refused.
  ASSERT_TRUE(driver.typeText(TravellingRouteTableView::kMessageTag, " " + hundred + "多"));
  EXPECT_EQ(page->messageView()->text(), " " + hundred) << "outer blanks are not counted";
  EXPECT_EQ(page->placeholderLabel()->text(), "");

  page->messageView()->deleteBackward();
  // A Chinese character takes three bytes in UTF-8, so one step back shortens the string by three.
  EXPECT_EQ(page->messageView()->text(), " " + hundred.substr(0, hundred.size() - 3));

  page->messageView()->insertText("\n");
  EXPECT_FALSE(page->messageView()->isFirstResponder());
  EXPECT_EQ(page->messageView()->text().find('\n'), std::string::npos);

  // The line break took the focus away, and the steps below need it again.
  page->messageView()->becomeFirstResponder();
  page->messageView()->clearText();
  EXPECT_EQ(page->placeholderLabel()->text(), "请输入留言内容");
  // 101 characters arrive in one piece and are refused as a whole, while typing above kept what
  // fitted.
  page->messageView()->insertText(hundred + "字");
  EXPECT_EQ(page->messageView()->text(), "") << "a paste past the limit is refused";

  // The return key and a tap beside the controls put the keyboard away too.
  ASSERT_TRUE(driver.pressReturn());
  EXPECT_FALSE(page->messageView()->isFirstResponder());
  page->messageView()->becomeFirstResponder();
  ASSERT_TRUE(driver.tapAt({10, 64 + 30}));
  EXPECT_FALSE(page->messageView()->isFirstResponder());
}

TEST_F(TravellingRouteTableViewPageTest, ABlankMessageIsRefusedAndNothingIsSent) {
  auto page = open();
  // Plain spaces, full-width spaces (U+3000), line breaks, and a mix with a tab: each counts as
  // blank.
  for (const std::string blank : {"   ", "\u3000\u3000", "\n\n", " \t\n\u3000"}) {
    page->messageView()->setText(blank);
    // The toast has the same text each round, so the count shows that this round raised its own.
    const std::size_t before = toastCount();
    page->postBtnPressed();
    ASSERT_EQ(toastCount(), before + 1);
    EXPECT_EQ(ui::Application::shared().toasts().back().text, "请输入内容");
    EXPECT_TRUE(page->submitButton()->isEnabled());
    // The refused text is left in the box as it was typed.
    EXPECT_EQ(page->messageView()->text(), blank);
  }
  EXPECT_EQ(requestsOf("FeedBackInfo"), 0u);
}

TEST_F(TravellingRouteTableViewPageTest, TheChosenTypeAndTheUntrimmedMessageAreSentWithTheDevice) {
  auto page = open();
  ASSERT_TRUE(driver.tapTag(TravellingRouteTableView::kTypeButtonTag));
  ASSERT_TRUE(driver.isTextShown("咨询"));
  ASSERT_TRUE(driver.tapText("投诉"));
  EXPECT_EQ(page->typeButton()->title(), "投诉");
  EXPECT_EQ(page->typeIndex(), 0);

  // The outer blanks must reach the server, and the characters &, = and ? would break the query if
  // they were not escaped.
  driver.typeText(TravellingRouteTableView::kMessageTag, " 车&门=坏了? ");
  // Held back for a second, so that the disabled button can be seen before the reply comes.
  transport().replyAfter(sendUrl(" 车&门=坏了? ", "投诉"), 1, "true", 200, "text/plain");
  ASSERT_TRUE(driver.tapTag(FeedbackFormViews::kSubmitTag));
  EXPECT_FALSE(page->submitButton()->isEnabled()) << "one submission at a time";
  advance(1);
  EXPECT_TRUE(toasted("提交成功"));
  EXPECT_TRUE(page->submitButton()->isEnabled());
  EXPECT_EQ(page->messageView()->text(), "");
  EXPECT_EQ(page->placeholderLabel()->text(), "请输入留言内容");
  EXPECT_TRUE(platform::DeviceIdentifier::isWellFormed(deviceId()));
  EXPECT_EQ(requestsOf("Query_FeedBackInfoNP"), 0u) << "a submission does not reload the list";
}

TEST_F(TravellingRouteTableViewPageTest, AnythingButTrueOrAFailureKeepsTheMessage) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    bool connects;
    const char* toast;
  };
  // Only the exact body true is a success: a capital or a trailing blank already refuses it. With
  // status 500 even true is a failure, and it is reported as one of the connection.
  const Case cases[] = {
      {"capitalised", "True", 200, true, "提交失败"},    {"with a blank", "true ", 200, true, "提交失败"},
      {"refused", "false", 200, true, "提交失败"},       {"a server error", "true", 500, true, "网络连接不畅"},
      {"no connection", "", 200, false, "网络连接不畅"},
  };
  for (const auto& c : cases) {
    // Each case gets a new page, popped at the end, so no text or button state carries over.
    auto page = open();
    page->messageView()->setText("站牌坏了");
    const std::string url = sendUrl("站牌坏了", "建议");
    if (c.connects) {
      transport().reply(url, c.body, c.status, "text/plain");
    } else {
      transport().fail(url);
    }
    page->postBtnPressed();
    loop().runDue();
    EXPECT_EQ(ui::Application::shared().toasts().back().text, c.toast) << c.what;
    EXPECT_EQ(page->messageView()->text(), "站牌坏了") << c.what;
    EXPECT_TRUE(page->submitButton()->isEnabled()) << c.what;
    navigation->popViewController(false);
    loop().runDue();
  }
}

TEST_F(TravellingRouteTableViewPageTest, PagesAppendUntilAShortPageAndEachReplyLandsOnItsPage) {
  transport().reply(listUrl(1), messages(10).dump());
  transport().reply(listUrl(2), messages(9, 11).dump());
  auto page = open();
  ASSERT_TRUE(pullDown()) << driver.lastError();
  ASSERT_EQ(page->table()->numberOfRows(0), 10);
  EXPECT_TRUE(page->pullList()->canLoadMore()) << "a full page of ten";
  EXPECT_EQ(rowText(*page, 0, fankuiCell::kNumberTag), "1.");
  EXPECT_EQ(rowText(*page, 0, fankuiCell::kContentTag), "留言1");
  EXPECT_EQ(rowText(*page, 0, fankuiCell::kAnswerTag), "回复1");

  // Nine more make 19 rows, and the numbers run on across pages: the last row is 19.
  ASSERT_TRUE(pullUp()) << driver.lastError();
  ASSERT_EQ(page->table()->numberOfRows(0), 19);
  EXPECT_EQ(rowText(*page, 18, fankuiCell::kNumberTag), "19.");
  EXPECT_EQ(rowText(*page, 18, fankuiCell::kContentTag), "留言19");
  EXPECT_FALSE(page->pullList()->canLoadMore()) << "nine is a short page";
  EXPECT_TRUE(page->pullList()->footer()->infoLabel()->isHidden());

  // The result is not asserted, since there may be nothing left to pull; what matters is that page
  // 3 is not requested.
  pullUp();
  EXPECT_EQ(requestsOf("Index=3"), 0u) << "nothing more is asked after a short page";

  // A reload starts from page 1 again and replaces the rows.
  transport().reply(listUrl(1), messages(3, 50).dump());
  ASSERT_TRUE(pullDown());
  // The three new messages stand alone, with none of the 19 earlier rows after them.
  ASSERT_EQ(page->table()->numberOfRows(0), 3);
  EXPECT_EQ(rowText(*page, 0, fankuiCell::kContentTag), "留言50");
}

TEST_F(TravellingRouteTableViewPageTest, AFailedPullUpAsksForTheSamePageAgain) {
  transport().reply(listUrl(1), messages(10).dump());
  transport().fail(listUrl(2));
  auto page = open();
  ASSERT_TRUE(pullDown());
  ASSERT_TRUE(pullUp());
  EXPECT_TRUE(toasted("网络连接不畅"));
  EXPECT_EQ(page->table()->numberOfRows(0), 10) << "the shown rows stay";
  // The failure must leave loading on, or the pull that repeats the request could not happen.
  EXPECT_TRUE(page->pullList()->canLoadMore());

  // Replaces the failure registered for page 2. If the list had moved on, it would ask for page 3
  // and this reply would go unused.
  transport().reply(listUrl(2), messages(10, 11).dump());
  ASSERT_TRUE(pullUp());
  EXPECT_EQ(requestsOf("Index=3"), 0u) << "no page is skipped";
  ASSERT_EQ(page->table()->numberOfRows(0), 20);
  EXPECT_EQ(rowText(*page, 10, fankuiCell::kContentTag), "留言11");
}

TEST_F(TravellingRouteTableViewPageTest, AnEmptyOrBrokenReloadKeepsTheListShown) {
  transport().reply(listUrl(1), messages(9).dump());
  auto page = open();
  ASSERT_TRUE(pullDown());
  ASSERT_EQ(page->table()->numberOfRows(0), 9);
  EXPECT_FALSE(page->pullList()->canLoadMore()) << "nine entries load no more";

  // A null toast means that the case must stay silent.
  struct Case {
    const char* what;
    std::string body;
    int status;
    const char* toast;
  };
  // An empty list is a good reply, yet it keeps the nine rows and says nothing. The server error
  // carries two valid messages, so showing its body would give two rows.
  const Case cases[] = {
      {"an empty list", "[]", 200, nullptr},
      {"not a list", "{\"Content\":\"x\"}", 200, "网络连接不畅"},
      {"not JSON", "<html>busy</html>", 200, "网络连接不畅"},
      {"a server error", messages(2).dump(), 500, "网络连接不畅"},
  };
  for (const auto& c : cases) {
    const std::size_t before = toastCount();
    transport().reply(listUrl(1), c.body, c.status);
    ASSERT_TRUE(pullDown()) << c.what;
    EXPECT_EQ(page->table()->numberOfRows(0), 9) << c.what;
    if (c.toast) {
      EXPECT_EQ(ui::Application::shared().toasts().back().text, c.toast) << c.what;
    } else {
      EXPECT_EQ(toastCount(), before) << c.what;
    }
  }
}

TEST_F(TravellingRouteTableViewPageTest, PullingDownWhileSendingLeavesTheSubmissionAlone) {
  transport().reply(listUrl(1), messages(2).dump());
  auto page = open();
  page->messageView()->setText("晚点");
  // The two seconds leave time for a pull to finish while the submission is still running.
  transport().replyAfter(sendUrl("晚点", "建议"), 2, "true", 200, "text/plain");
  page->postBtnPressed();
  ASSERT_TRUE(pullDown());
  EXPECT_EQ(page->table()->numberOfRows(0), 2);
  // Still disabled after the reload, so the end of the list's request was not taken for the end of
  // the submission.
  EXPECT_FALSE(page->submitButton()->isEnabled());
  advance(2);
  EXPECT_TRUE(toasted("提交成功"));
  EXPECT_TRUE(page->submitButton()->isEnabled());
}

// Mended: the row's number "1." stood at the screen's edge; it stands in as a
// table cell's text does, and the message begins after it, clear of the
// chevron.
TEST_F(TravellingRouteTableViewPageTest, TheRowsNumberStandsInFromTheScreensEdge) {
  transport().reply(listUrl(1), messages(10).dump());
  auto page = open();
  ASSERT_TRUE(pullDown());
  // The first and the tenth row, so both a one-digit number and the wider "10." are measured.
  for (const int index : {0, 9}) {
    // Row 9 has to be scrolled in, and the tree laid out, before frames in the window can be read.
    page->table()->scrollToRow({0, index}, ui::TableView::ScrollPosition::Middle, false);
    page->view()->layoutTree();
    auto row = std::dynamic_pointer_cast<fankuiCell>(page->table()->cellForRow({0, index}));
    ASSERT_TRUE(row) << index;
    const ui::Rect number = row->numberLabel()->frameInWindow();
    const ui::Rect message = row->contentLabel()->frameInWindow();
    EXPECT_EQ(row->numberLabel()->text(), std::to_string(index + 1) + ".");
    EXPECT_GE(number.minX(), 15);
    const double numberWidth =
        ui::TextLayout::measure(row->numberLabel()->text(), row->numberLabel()->effectiveStyle(), {}).width;
    // Uses the width of the number's text, not of its label, to find where the number ends.
    EXPECT_GE(message.minX(), number.minX() + numberWidth) << "the message begins after the number";
    EXPECT_LE(message.maxX(), 295) << "clear of the chevron";
  }
}

TEST_F(TravellingRouteTableViewPageTest, ARowOpensItsDetailAndALeftPageHearsNoLateReply) {
  transport().reply(listUrl(1), messages(3).dump());
  auto page = open();
  ASSERT_TRUE(pullDown());
  ASSERT_TRUE(driver.selectRow(0, 1)) << driver.lastError();
  auto detail = std::dynamic_pointer_cast<FanKuiXiangQing>(topPage());
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->contentDict().Content, "留言2");
  EXPECT_EQ(detail->contentDict().AnsTime, "2026-12-01 08:10:00");
  navigation->popViewController(false);
  loop().runDue();

  page->messageView()->setText("走了");
  transport().replyAfter(sendUrl("走了", "建议"), 2, "true", 200, "text/plain");
  page->postBtnPressed();
  // The test gives up its own reference below, so the weak pointer can show whether anything else
  // still holds the page.
  std::weak_ptr<Page> gone = page;
  page.reset();
  navigation->popViewController(false);
  // Half a second is less than the two the reply needs, so the page must be gone while the
  // submission is still open.
  advance(0.5);
  EXPECT_TRUE(gone.expired());
  const std::size_t before = toastCount();
  // At 3.5 seconds the reply would long have come; a toast now would mean that the left page still
  // heard it.
  advance(3);
  EXPECT_EQ(toastCount(), before) << "the running submission went with the page";
}

// Mended: {} and entries without the rider's message made blank numbered
// rows that opened blank details. Only messages are rows.
TEST_F(TravellingRouteTableViewPageTest, OnlyMessagesBecomeRows) {
  // Eight entries that are no message: an empty object, a null, a number, a string, a message
  // wrapped in an array, and three objects whose Content is missing, null or empty. An answer
  // alone does not make a row.
  Json reply = Json::array({Json::object(), nullptr, 3, "x", messages(1),
                            Json{{"AnsContent", "孤答"}, {"AnsTime", "2026-12-01"}}, Json{{"Content", nullptr}},
                            Json{{"Content", ""}, {"AnsContent", "孤答"}}});
  // Takes the message out of its array; as an array it would be passed over like the one above.
  reply.push_back(messages(1, 5)[0]);
  transport().reply(listUrl(1), reply.dump());
  auto page = open();
  ASSERT_TRUE(pullDown());
  EXPECT_EQ(page->table()->numberOfRows(0), 1);
  EXPECT_TRUE(driver.isTextShown("回复5"));
  EXPECT_FALSE(driver.isTextShown("孤答"));
  // Row 0 is the ninth entry of the reply, so the detail must be found among the rows and not by
  // position in the reply.
  ASSERT_TRUE(driver.selectRow(0, 0)) << driver.lastError();
  auto detail = std::dynamic_pointer_cast<FanKuiXiangQing>(topPage());
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->contentDict().Content, "留言5");
}

}  // namespace
