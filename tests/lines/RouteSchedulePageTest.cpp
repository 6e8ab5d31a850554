/*
 * Checks the timetable page of a line, from the link that opens it to its sharing and feedback
 * menu. The fixture registers the pages and gives the window a navigation controller; a test
 * queues a reply on the fake transport, opens the page and reads the header labels, table rows,
 * toasts and busy view. Time moves only through the loop, so the order matters: the reply must be
 * queued before open(), and a delayed reply needs advance() before its result can be seen. Several
 * tests open the page repeatedly and pop it between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinesFixture.h"
#include "ListClearance.h"
#include "PageCatalogue.h"
#include "PageLinkPrinter.h"
#include "PageRegistry.h"
#include "ProgressHud.h"
#include "RouteScheduleCell.h"
#include "RouteSchedulePage.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/RadialMenu.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TextLayout.h"

namespace {

constexpr const char* kRoute = "34";

Json departures(const std::vector<std::string>& times) {
  Json list = Json::array();
  for (const auto& time : times) list.push_back({{"SendTime", time}});
  return list;
}

// Three departures one way and five the other, so the lists cannot pair up evenly and the last two
// rows have an empty left half.
Json twoDirections() {
  return {{"LineMDescript", "34路：全程12站"},
          {"SegmomentUpDescript", "开往火车站"},
          {"SegupmList", departures({"06:00", "06:20", "06:40"})},
          {"SegmomentDownDescript", "开往鼓楼"},
          {"SegdownmList", departures({"07:00", "07:20", "07:40", "08:00", "08:20"})}};
}

// The down fields are null rather than absent. Five departures are an odd number, which leaves the
// right half of the last row empty.
Json oneDirection() {
  return {{"LineMDescript", "34路：环线"},
          {"SegmomentUpDescript", "环线"},
          {"SegupmList", departures({"06:00", "06:30", "07:00", "07:30", "08:00"})},
          {"SegmomentDownDescript", nullptr},
          {"SegdownmList", nullptr}};
}

// A page opened by link: it remembers what it was opened with.
class OpenedPage : public ui::ViewController {
 public:
  explicit OpenedPage(PageLink link) : link(std::move(link)) {}
  PageLink link;
};

class RouteSchedulePageTest : public LinesFixture {
 protected:
  RouteSchedulePageTest() {
    ui::Application::shared().launch(nullptr);
    // The registry is shared by the whole process, so it is emptied before the catalogue fills it.
    PageRegistry::resetShared();
    PageCatalogue::registerAll(PageRegistry::shared());
    // Registered after the catalogue, so that the feedback link opens a page which merely keeps
    // its link for comparison.
    PageRegistry::shared().add(TravellingRouteTableViewLink::kClassName,
                               [](const PageLink& link) { return std::make_shared<OpenedPage>(link); });
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
  }
  ~RouteSchedulePageTest() override { PageRegistry::resetShared(); }

  static std::string timetableUrl() { return serviceUrl(std::string("Query_LinemomentNP/?RouteID=") + kRoute); }
  void answer(const Json& reply) { transport().reply(timetableUrl(), reply.dump()); }

  // The page as the line page opens it, through its link.
  std::shared_ptr<RouteSchedulePage> open(const std::string& routeId = kRoute) {
    // Pushed without animation, and then the loop runs what is already due. A reply queued without
    // delay is therefore on the page when this returns, while a delayed one is still pending. The
    // result is null if another kind of page is on top.
    PageRegistry::shared().push(RouteSchedulePageLink{.title = "34路", .RouteID = routeId}, navigation.get(), false);
    loop().runDue();
    return std::dynamic_pointer_cast<RouteSchedulePage>(navigation->topViewController());
  }

  std::shared_ptr<ui::Label> label(RouteSchedulePage& page, int tag) {
    return std::dynamic_pointer_cast<ui::Label>(page.view()->viewWithTag(tag));
  }
  // What the header shows: the texts of the visible labels, left to right.
  std::vector<std::string> header(RouteSchedulePage& page) {
    // Hidden and absent labels are skipped, but a visible label without text still counts. That is
    // how {"", ""}, two empty halves, differs from {""}, a single empty direction.
    std::vector<std::string> shown;
    for (int tag : {RouteSchedulePage::kUpLabelTag, RouteSchedulePage::kDownLabelTag,
                    RouteSchedulePage::kOnlyDirectionLabelTag}) {
      auto text = label(page, tag);
      if (text && !text->isHidden()) shown.push_back(text->text());
    }
    return shown;
  }
  // Row r as "n time | n time", the four labels of its cell.
  static std::string row(const RouteSchedulePage& page, int index) {
    // Only a row that currently has a cell can be read; otherwise the text says so and the
    // comparison fails with a clear reason.
    auto cell = page.table()->cellForRow({0, index});
    if (!cell) return "(not on screen)";
    std::string text;
    for (int tag : {RouteScheduleCell::kLeftNumberTag, RouteScheduleCell::kLeftTimeTag,
                    RouteScheduleCell::kRightNumberTag, RouteScheduleCell::kRightTimeTag}) {
      auto labelOf = std::dynamic_pointer_cast<ui::Label>(cell->viewWithTag(tag));
      if (!labelOf) return "(no label " + std::to_string(tag) + ")";
      // The bar goes before the right number and nothing else is inserted, so the space in "1
      // 06:00" comes from the labels themselves. An empty left half gives "|4 08:00".
      text += (tag == RouteScheduleCell::kRightNumberTag ? "|" : "") + labelOf->text();
    }
    return text;
  }
  std::shared_ptr<ui::View> busyView() { return window->viewWithTag(ProgressHud::kTag); }
  std::size_t toastCount() { return ui::Application::shared().toasts().size(); }

  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(RouteSchedulePageTest, LoadingAsksForTheLinesTimetableOnceUnderTheOverlayAndKeepsTheOpenersTitle) {
  // The delay of one second keeps the request open long enough to look at the overlay.
  transport().replyAfter(timetableUrl(), 1, twoDirections().dump());
  auto page = open();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "34路");
  auto overlay = busyView();
  ASSERT_TRUE(overlay);
  // The overlay belongs to the page's own view, although the search for it starts at the window.
  EXPECT_TRUE(overlay->isDescendantOf(*page->view()));
  EXPECT_TRUE(driver.isTextShown("加载中..."));
  ASSERT_EQ(transport().requests().size(), 1u);
  EXPECT_EQ(transport().requests()[0].url, timetableUrl());
  EXPECT_EQ(transport().requests()[0].timeoutSeconds, 10);

  advance(1);
  EXPECT_FALSE(busyView());
  EXPECT_EQ(page->title(), "34路");
  EXPECT_EQ(page->timetable().LineMDescript, "34路：全程12站");
  // A further minute must bring no second request: the timetable is loaded once and not polled.
  advance(60);
  EXPECT_EQ(transport().requests().size(), 1u);
}

TEST_F(RouteSchedulePageTest, TheLineReachesItsUrlThroughTheSingleValueEscape) {
  // The reply is queued under the operation's name alone, so the request is answered however the
  // ID is escaped, and the exact URL is checked afterwards.
  transport().reply("Query_LinemomentNP", "{}");
  // Unescaped, the & would begin a second RouteID parameter and the # would cut the rest off as a
  // fragment.
  open("3 4&RouteID=9#");
  ASSERT_EQ(transport().requests().size(), 1u);
  EXPECT_EQ(transport().requests()[0].url, serviceUrl("Query_LinemomentNP/?RouteID=3%204%26RouteID%3D9%23"));
}

// One rule for the header and the rows: two directions when the reply
// describes a down direction or lists down departures.
TEST_F(RouteSchedulePageTest, TimetablesOfOneAndOfTwoDirections) {
  struct Case {
    const char* name;
    Json reply;
    std::vector<std::string> header;
    std::vector<std::string> rows;
  };
  Json describedWithoutDepartures = twoDirections();
  // The down description stays while its list is empty, so the description alone must keep two
  // halves.
  describedWithoutDepartures["SegdownmList"] = Json::array();
  Json departuresWithoutDescription = oneDirection();
  // The opposite case: one down departure without a description, so the second header label is
  // shown but empty.
  departuresWithoutDescription["SegdownmList"] = departures({"09:00"});
  // With two directions there are as many rows as the longer list has departures: 3 and 5 give 5
  // rows. With one direction the departures fill both halves, two to a row, so 5 departures need 3
  // rows.
  const std::vector<Case> cases = {
      {"two directions",
       twoDirections(),
       {"开往火车站", "开往鼓楼"},
       {"1 06:00|1 07:00", "2 06:20|2 07:20", "3 06:40|3 07:40", "|4 08:00", "|5 08:20"}},
      {"one direction", oneDirection(), {"环线"}, {"1 06:00|2 06:30", "3 07:00|4 07:30", "5 08:00|"}},
      {"a down description over no down departures",
       describedWithoutDepartures,
       {"开往火车站", "开往鼓楼"},
       {"1 06:00|", "2 06:20|", "3 06:40|"}},
      {"down departures without a down description",
       departuresWithoutDescription,
       {"环线", ""},
       {"1 06:00|1 09:00", "2 06:30|", "3 07:00|", "4 07:30|", "5 08:00|"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answer(c.reply);
    auto page = open();
    EXPECT_EQ(header(*page), c.header);
    ASSERT_EQ(page->table()->numberOfRows(0), static_cast<int>(c.rows.size()));
    for (std::size_t index = 0; index < c.rows.size(); ++index)
      EXPECT_EQ(row(*page, static_cast<int>(index)), c.rows[index]) << "row " << index;
    EXPECT_EQ(page->table()->rectForRow({0, 0}).height(), 40);
    // Leaves the page so that the next case opens a new one over the same root.
    navigation->popViewController(false);
  }
}

// Mended: the round menu button covered the last row for good.
TEST_F(RouteSchedulePageTest, TheLastRowScrollsClearOfTheMenuButton) {
  std::vector<std::string> times;
  // Departures every two minutes from 06:00 to 06:58, which makes 30 rows of 40 points, or 1200
  // points of list.
  for (int minute = 0; minute < 60; minute += 2)
    times.push_back("06:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute));
  Json reply = twoDirections();
  reply["SegupmList"] = departures(times);
  answer(reply);
  auto page = open();
  ASSERT_EQ(page->table()->numberOfRows(0), 30);
  EXPECT_TRUE(lastRowScrollsClearOfMenuAndTicker(*page->table(), *page->view()));
}

// Mended: a direction's description was cut after its end on one line.
TEST_F(RouteSchedulePageTest, EachDirectionsDescriptionIsShownWholeAboveTheTable) {
  Json reply = twoDirections();
  reply["SegmomentUpDescript"] = "开往南胜利中学：首班06:00，末班22:30，约5分钟一班";
  reply["SegmomentDownDescript"] = "开往东风路望江街口：首班05:45，末班21:05，约6分钟一班";
  answer(reply);
  auto page = open();
  for (int tag : {RouteSchedulePage::kUpLabelTag, RouteSchedulePage::kDownLabelTag}) {
    auto shown = label(*page, tag);
    ASSERT_TRUE(shown);
    SCOPED_TRACE(shown->text());
    // A copy of the label's style with free wrapping and no limit on lines gives the size the text
    // needs at the label's width. Measuring with the label's own style and frame gives what is
    // drawn, so equal sizes mean that nothing is cut.
    ui::TextStyle whole = shown->effectiveStyle();
    whole.lineBreak = ui::LineBreakMode::WordWrap;
    whole.numberOfLines = 0;
    const ui::Size needed = ui::TextLayout::measure(shown->text(), whole, {shown->frame().width(), 0});
    const ui::Size drawn = ui::TextLayout::measure(shown->text(), shown->effectiveStyle(), shown->frame().size);
    EXPECT_EQ(drawn, needed) << "the text is cut";
    EXPECT_GT(needed.height, 40) << "the description takes several lines";
    EXPECT_LE(shown->frameInWindow().maxY(), page->table()->frameInWindow().minY());
  }
  // The table gives up height at its top for the taller header and still ends at the bottom of the
  // page.
  EXPECT_EQ(page->table()->frameInWindow().maxY(), page->view()->frameInWindow().maxY());
}

TEST_F(RouteSchedulePageTest, AFailureToastsAndLeavesTheEmptyTwoHalvesWhileAnEmptyReplyHasNoData) {
  struct Case {
    const char* name;
    bool fails;
    double delay;
    std::string body;
    int status;
    const char* toast;
    std::vector<std::string> header;
  };
  // A valid timetable is reused for the status, cut-off and time-out cases, so that the way it
  // arrives is what makes them fail and not its content.
  const std::string good = twoDirections().dump();
  // Only a timetable record the service really sent is an answer.
  const std::vector<Case> cases = {
      {"an empty record", false, 0, "{}", 200, "暂无数据", {""}},
      {"HTTP 500 with a timetable", false, 0, good, 500, "网络连接不畅", {"", ""}},
      {"not JSON", false, 0, "<html>busy</html>", 200, "网络连接不畅", {"", ""}},
      {"an empty body", false, 0, "", 200, "网络连接不畅", {"", ""}},
      {"a list, not a record", false, 0, "[]", 200, "网络连接不畅", {"", ""}},
      {"cut short", false, 0, good.substr(0, good.size() / 2), 200, "网络连接不畅", {"", ""}},
      {"a time-out", false, 11, good, 200, "网络连接不畅", {"", ""}},
      {"a dropped connection", true, 0, "", 200, "网络连接不畅", {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fails)
      transport().fail(timetableUrl());
    else
      transport().replyAfter(timetableUrl(), c.delay, c.body, c.status);
    // Earlier cases leave their toasts in the list, so each case is judged by the one it adds.
    const std::size_t toastsBefore = toastCount();
    auto page = open();
    // Twelve seconds pass both the page's 10-second time-out and the reply delayed by 11 seconds,
    // so a late answer would also have had its chance to show.
    advance(12);
    const auto& toasts = ui::Application::shared().toasts();
    ASSERT_EQ(toasts.size(), toastsBefore + 1);
    EXPECT_EQ(toasts.back().text, c.toast);
    EXPECT_EQ(header(*page), c.header);
    EXPECT_EQ(page->table()->numberOfRows(0), 0);
    EXPECT_FALSE(busyView());
    navigation->popViewController(false);
  }
}

TEST_F(RouteSchedulePageTest, LeavingBeforeTheReplyCancelsTheRequestAndShowsNothingAfterwards) {
  transport().replyAfter(timetableUrl(), 3, twoDirections().dump());
  std::weak_ptr<RouteSchedulePage> weak;
  {
    // The inner block drops the test's own reference, so after the pop only the page's own
    // machinery could keep it alive.
    auto page = open();
    weak = page;
    navigation->popViewController(false);
  }
  // Lets work that is already due finish, since it may still hold the page, before the check that
  // the page is gone.
  loop().runDue();
  EXPECT_TRUE(weak.expired());
  const std::size_t toastsBefore = toastCount();
  // Goes beyond the reply due after 3 seconds and the 10-second time-out, so neither may bring up
  // a toast or a busy view.
  advance(20);
  EXPECT_EQ(toastCount(), toastsBefore);
  EXPECT_FALSE(busyView());
}

TEST_F(RouteSchedulePageTest, TheMenuSharesTheTimetableAndOpensFeedbackAboutIt) {
  answer(oneDirection());
  auto page = open();
  // The departures are joined with hyphens under the description, and the line's name is the title
  // the page was opened with.
  EXPECT_EQ(page->shareText(), "34路 线路时刻表：\r\n环线\r\n06:00-06:30-07:00-07:30-08:00。");

  page->radialMenuDidSelectIndex(*page->menu(), RouteSchedulePage::kShare);
  ASSERT_TRUE(driver.isAlertShown("选择分享方式"));
  ASSERT_TRUE(driver.pressAlertButton("文字分享"));
  EXPECT_TRUE(driver.isAlertShown("分享到"));
  // Closes the second sheet before the menu is used again for feedback.
  ASSERT_TRUE(driver.pressAlertButton("取消"));

  page->radialMenuDidSelectIndex(*page->menu(), RouteSchedulePage::kFeedback);
  auto feedback = std::dynamic_pointer_cast<OpenedPage>(navigation->topViewController());
  ASSERT_TRUE(feedback);
  EXPECT_EQ(feedback->link, PageLink(TravellingRouteTableViewLink{.Text = "#对34路线路时刻表的意见#:"}));
}

}  // namespace
