/*
 * Tests the page that lists the lines serving one station, mostly as a rider uses it: tapping
 * section headers, buttons and menu items while a fake transport answers and the clock is advanced
 * by hand. One operation feeds both the list and the open row, so tests count its requests to see
 * which step asked the network. Tapping a section open sends a blocking request for its row, while
 * a tagged refresh builds list and row from one reply. Each page keeps its own open section and
 * also writes it to a shared store. The fixture sets good answers; a test replaces them before the
 * step that should meet others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ArrivalAlertRecord.h"
#include "DZTXDetailView.h"
#include "DZZPSectionHeaderView.h"
#include "EveryBusInZhanDianPage.h"
#include "FavouritesAndHistories.h"
#include "LinesFixture.h"
#include "PageLinkPrinter.h"
#include "PageRegistry.h"
#include "PngPixels.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "SXView.h"
#include "ServiceClock.h"
#include "StationOpenSection.h"
#include "ui/Application.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/RadialMenu.h"
#include "ui/RadialMenuItem.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace {

// Used in the opening link and in the replies. linesUrl and stationUrl spell the same id out, so
// they must change with it.
constexpr const char* kStation = "300";
// The width of the column at a section header's left that names the line.
constexpr double kNameColumn = 62;

Json vehicle(int number) {
  return {{"ArriveStaName", "新街口"},  {"ForeCastInfo1", "还有2站"},      {"BusName", "苏A-" + std::to_string(number)},
          {"ForeCastInfo2", "约3分钟"}, {"BusID", std::to_string(number)}, {"StationID", kStation}};
}

// A line serving the station, heading to `direction`, with `vehicles` vehicles on the way.
Json line(const std::string& routeId, const std::string& direction, int vehicles = 1,
          const std::string& shiftInfo = "首班 06:00") {
  // The number of vehicles decides the open row's height: 220 points for two, 140 for one or none.
  // The default shift text names no last departure, so a row without vehicles says that no bus is
  // coming at any hour.
  Json list = Json::array();
  for (int index = 0; index < vehicles; ++index) list.push_back(vehicle(index));
  return {{"RouteID", routeId},
          {"RouteName", routeId + "路"},
          {"StationID", kStation},
          {"StationName", "鼓楼"},
          {"EndStaInfo", "开往" + direction},
          {"FirtLastShiftInfo", shiftInfo},
          {"FirtLastShiftInfo2", nullptr},
          {"RealtimeInfoList", list}};
}

// Section n holds route n + 1 with n % 3 vehicles: section 2 is route 3 with two vehicles, and
// section 8 is route 9 with two as well.
Json manyLines(int count) {
  Json lines = Json::array();
  for (int index = 0; index < count; ++index)
    lines.push_back(line(std::to_string(index + 1), "终点" + std::to_string(index), index % 3));
  return lines;
}

Json threeLines(int vehiclesOfSecond = 2) {
  return Json::array({line("12", "火车站"), line("34", "新街口", vehiclesOfSecond), line("56", "夫子庙", 0)});
}

// A page opened by link: it remembers what it was opened with.
class OpenedPage : public ui::ViewController {
 public:
  // One class serves several registered names, so it keeps the name it was opened under beside the
  // link.
  OpenedPage(std::string name, PageLink link) : name(std::move(name)), link(std::move(link)) {}
  std::string name;
  PageLink link;
};

// Every test starts with good answers for the station record and the list of lines, and with a
// plain root page under the station page so that it can be popped.
class EveryBusInZhanDianPageTest : public LinesFixture {
 protected:
  EveryBusInZhanDianPageTest() {
    ui::Application::shared().launch(nullptr);
    PageRegistry::resetShared();
    // The lambda copies the pointer; it stays valid because it points to a string literal. Other
    // page names stay unknown to the registry.
    for (const char* name : {"EachBusListPage", "ZiXunXinXi", "TravellingRouteTableView"}) {
      PageRegistry::shared().add(name,
                                 [name](const PageLink& link) { return std::make_shared<OpenedPage>(name, link); });
    }
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
    answerStation(Json{{"StationID", kStation}, {"StationName", "鼓楼"}, {"StationMemo", "北口"}});
    answerLines(threeLines());
  }
  ~EveryBusInZhanDianPageTest() override { PageRegistry::resetShared(); }

  // The list and the open row both ask this URL, so an answer set for it reaches whichever request
  // comes next.
  static std::string linesUrl() { return serviceUrl("Query_ByStationID/?StationID=300"); }
  static std::string stationUrl() { return serviceUrl("Query_StaByStationCode/?StationCode=300"); }
  // Replaces the standing answer, also after a page is open; the next request gets it.
  void answerLines(const Json& lines) { transport().reply(linesUrl(), lines.dump()); }
  void answerStation(const Json& station) { transport().reply(stationUrl(), station.dump()); }

  // Made directly, not through the registry, which here knows only the recording pages. Every call
  // pushes a new page, so a test can have two station pages in the stack.
  std::shared_ptr<EveryBusInZhanDianPage> open(const std::string& title = "鼓楼站", int secondOfDay = 12 * 3600) {
    auto page = std::dynamic_pointer_cast<EveryBusInZhanDianPage>(
        EveryBusInZhanDianPage::make(EveryBusInZhanDianPageLink{.StationID = kStation, .title = title}));
    // Set before the push, so whatever the page reads while opening already sees this hour. The
    // default is noon.
    setDeviceClock(beijingMoment(secondOfDay));
    navigation->pushViewController(page, false);
    loop().runDue();
    return page;
  }

  // The open section as the store keeps it for every station page.
  static Value storedOpenSection() { return PublicMethod::getObjectForKey(StationOpenSection::kStoreKey); }
  // Counts list and row requests together. Tests clear the record before a step to count that step
  // alone.
  std::size_t lineRequests() { return transport().requestedUrlsContaining("Query_ByStationID").size(); }
  // Searches the whole window, so it finds the page's overlay and the section's spinner alike;
  // both carry the same tag.
  std::shared_ptr<ui::View> busyView() { return window->viewWithTag(ProgressHud::kTag); }
  // Returns every open section, so one wrongly left open beside another shows up as a second
  // entry.
  static std::vector<int> openSections(const EveryBusInZhanDianPage& page) {
    std::vector<int> open;
    for (const auto& section : page.infoArray()) {
      if (section.opened) open.push_back(section.m_nID);
    }
    return open;
  }
  // Null when the row has no cell or the cell is empty.
  static std::shared_ptr<DZTXDetailView> openRow(const EveryBusInZhanDianPage& page, int section) {
    auto cell = page.table()->cellForRow({section, 0});
    if (!cell || cell->contentView()->subviews().empty()) return nullptr;
    return std::dynamic_pointer_cast<DZTXDetailView>(cell->contentView()->subviews().front());
  }
  // Null while the station page itself is on top, so it also tells whether a tap has opened
  // anything.
  std::shared_ptr<OpenedPage> topOpened() const {
    return std::dynamic_pointer_cast<OpenedPage>(navigation->topViewController());
  }
  // The first and last columns, in points, where the screenshot shows ink
  // within the name's column of a header at this place in the window.
  std::optional<std::pair<double, double>> darkColumns(const PngPixels& pixels, ui::Rect header) const {
    // Pixels per point: a shot 640 pixels wide of a 320-point window gives 2, and the 62-point
    // column then covers 124 pixel columns.
    const double scale = pixels.width() / window->frame().width();
    std::optional<std::pair<double, double>> span;
    for (int x = 0; x < static_cast<int>(kNameColumn * scale); ++x) {
      for (int y = static_cast<int>(header.minY() * scale); y < static_cast<int>(header.maxY() * scale); ++y) {
        const PngPixels::Rgb pixel = pixels.at(x, y);
        // A pixel whose colours add up to more than 540 counts as background: (200, 200, 200)
        // makes 600 and is passed over, (60, 60, 60) is ink.
        if (pixel.red + pixel.green + pixel.blue > 3 * 180) continue;
        const double point = x / scale;
        // Columns are visited from left to right, so the first one stays as set and the second
        // moves on to the last column with ink.
        span = span ? std::pair{span->first, point} : std::pair{point, point};
        // One dark pixel is enough; the rest of the column would add nothing.
        break;
      }
    }
    return span;
  }

  std::shared_ptr<ui::NavigationController> navigation;
  TemporaryFolder folder;
};

TEST_F(EveryBusInZhanDianPageTest, OpeningListsEveryLineUnderTheFirstEntrysStationName) {
  // The answer takes 1 s, which leaves time to look at the page while it waits.
  transport().replyAfter(linesUrl(), 1, threeLines().dump());
  // Left over, as if another page had stored it; opening must wipe it before the list arrives.
  StationOpenSection::store(4);
  auto page = open();
  EXPECT_EQ(page->title(), "鼓楼站");
  auto overlay = busyView();
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(overlay->isDescendantOf(*page->view()));
  EXPECT_TRUE(driver.isTextShown("请稍后..."));
  EXPECT_EQ(storedOpenSection(), Json(""));

  advance(1);
  EXPECT_FALSE(busyView());
  // The title given by the link, 鼓楼站, gives way to the station name in the first entry of the
  // list.
  EXPECT_EQ(page->title(), "鼓楼");
  ASSERT_EQ(page->table()->numberOfSections(), 3);
  auto header = std::dynamic_pointer_cast<DZZPSectionHeaderView>(page->table()->headerView(1));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->titleLabel()->text(), "开往新街口");
  EXPECT_EQ(header->routeLabel()->text(), "34路");
  EXPECT_EQ(page->table()->rectForHeader(1).height(), 35);
  // A closed section is a header alone.
  EXPECT_EQ(page->table()->numberOfRows(1), 0);
  EXPECT_EQ(page->stationMemo(), "北口");
}

TEST_F(EveryBusInZhanDianPageTest, AnEmptyOrFailedFirstLoadToastsAndLeavesNoSections) {
  struct Case {
    bool fails;
    const char* body;
    int status;
    const char* toast;
  };
  // Only an empty list the service really sent is "no lines"; a reply that
  // is not the operation's JSON is a failure like a dropped connection.
  const Case cases[] = {{false, "[]", 200, "暂无该站点公交信息"},
                        {false, R"([null, 1, "1", {}])", 200, "暂无该站点公交信息"},
                        {false, "{\"a\":1}", 200, "网络连接不畅"},
                        {false, "garbage", 200, "网络连接不畅"},
                        {false, R"([{"RouteID":"12","RouteName":"12路")", 200, "网络连接不畅"},
                        {false, "[]", 500, "网络连接不畅"},
                        {true, "", 200, "网络连接不畅"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.body) + " " + std::to_string(c.status));
    if (c.fails)
      transport().fail(linesUrl());
    else
      transport().reply(linesUrl(), c.body, c.status);
    // Toasts pile up over the cases, so exactly one more is expected.
    const std::size_t toastsBefore = ui::Application::shared().toasts().size();
    auto page = open();
    const auto& toasts = ui::Application::shared().toasts();
    ASSERT_EQ(toasts.size(), toastsBefore + 1);
    EXPECT_EQ(toasts.back().text, c.toast);
    EXPECT_EQ(page->table()->numberOfSections(), 0);
    EXPECT_FALSE(busyView());
    // Without an entry to take a name from, the link's title stays.
    EXPECT_EQ(page->title(), "鼓楼站");
    navigation->popViewController(false);
  }
}

// Fails once by status with a body that would read as an empty list, and once by a body that is
// not JSON.
TEST_F(EveryBusInZhanDianPageTest, AFailedRefreshKeepsTheListShown) {
  auto page = open();
  for (const int status : {500, 200}) {
    SCOPED_TRACE(status);
    transport().reply(linesUrl(), status == 500 ? "[]" : "<html>", status);
    page->shuaXin(1);
    loop().runDue();
    EXPECT_EQ(page->table()->numberOfSections(), 3);
    EXPECT_FALSE(busyView());
    // This toast would mean that the [] of the failed reply had been taken for an answer.
    EXPECT_FALSE(driver.toastSeen("暂无该站点公交信息"));
  }
}

TEST_F(EveryBusInZhanDianPageTest, AFailedFirstLoadIsTriedAgainEveryIntervalAndOnReturnUntilItLoads) {
  // With a 5 s interval each advance(5) below holds one tick.
  PublicMethod::setSetData("RefreshInterval", Json(5));
  transport().fail(linesUrl());
  auto page = open();
  ASSERT_EQ(page->table()->numberOfSections(), 0);
  transport().clearRecord();
  advance(5);
  EXPECT_EQ(lineRequests(), 1u);
  EXPECT_FALSE(busyView());

  // Covers the station page: the 30 s that follow would hold six ticks, and none may ask.
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  transport().clearRecord();
  advance(30);
  EXPECT_EQ(lineRequests(), 0u);
  navigation->popViewController(false);
  loop().runDue();
  // Coming back asks at once and does not wait for the next tick.
  EXPECT_EQ(lineRequests(), 1u);

  answerLines(threeLines());
  advance(5);
  EXPECT_EQ(page->table()->numberOfSections(), 3);
  EXPECT_FALSE(busyView());
  transport().clearRecord();
  advance(30);
  // Once the list is there and no section is open, the ticks ask for nothing.
  EXPECT_EQ(lineRequests(), 0u);
}

// Mended: after a failed first load the page was blank once the toast had
// gone. The failure stays where the lines would be until a load answers.
TEST_F(EveryBusInZhanDianPageTest, AFailedFirstLoadSaysSoWhereTheLinesWouldBeUntilALoadAnswers) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  struct Case {
    Json answer;
    int sections;
  };
  // An empty list is an answer as well: it removes the failure text although no section appears.
  const Case cases[] = {{threeLines(), 3}, {Json::array(), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.dump());
    transport().fail(linesUrl());
    auto page = open();
    advance(3);  // the toast has gone
    EXPECT_TRUE(driver.isTextShown("网络连接不畅"));
    advance(5);  // the retry fails as well
    EXPECT_TRUE(driver.isTextShown("网络连接不畅"));

    answerLines(c.answer);
    // The page has been open for 8 s and was retried at 5 s; this step to 13 s holds the retry at
    // 10 s, which gets the answer.
    advance(5);
    EXPECT_EQ(page->table()->numberOfSections(), c.sections);
    EXPECT_FALSE(driver.isTextShown("网络连接不畅"));
    navigation->popViewController(false);
  }

  // A refresh that fails over a shown list leaves the list as it is.
  answerLines(threeLines());
  auto page = open();
  ASSERT_TRUE(driver.tapSectionHeader(0));
  transport().fail(linesUrl());
  page->shuaXin(0);
  // Waits until the failure's toast has gone, so the text searched for below could only be a
  // lasting one.
  advance(3);
  EXPECT_EQ(page->table()->numberOfSections(), 3);
  EXPECT_FALSE(driver.isTextShown("网络连接不畅"));
}

// Mended: every retry and refresh tick toasted the failure again.
TEST_F(EveryBusInZhanDianPageTest, AFailingListIsToastedOnceUntilALoadAnswers) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  // Counts over all toasts so far, so the numbers below are running totals.
  const auto failureToasts = [] {
    const auto& toasts = ui::Application::shared().toasts();
    return std::count_if(toasts.begin(), toasts.end(), [](const auto& toast) { return toast.text == "网络连接不畅"; });
  };
  transport().fail(linesUrl());
  auto page = open();
  EXPECT_EQ(failureToasts(), 1);
  advance(5);
  advance(5);
  // The request on opening and the two retries; all failed, yet there is one toast.
  EXPECT_EQ(lineRequests(), 3u);
  EXPECT_EQ(failureToasts(), 1);

  // A load that answers ends the run of failures, so the next failure may be toasted again.
  answerLines(threeLines());
  advance(5);
  ASSERT_EQ(page->table()->numberOfSections(), 3);
  ASSERT_TRUE(driver.tapSectionHeader(0));
  transport().fail(linesUrl());
  for (int tick = 0; tick < 3; ++tick) {
    page->shuaXin(0);
    loop().runDue();
  }
  // One toast for the first run of failures and one for the second, though the second had three
  // failed refreshes.
  EXPECT_EQ(failureToasts(), 2);
  EXPECT_EQ(page->table()->numberOfSections(), 3);
}

TEST_F(EveryBusInZhanDianPageTest, ARefreshReplyRebuildsWithTheSectionTheRiderHasOpenWhenItArrives) {
  auto page = open();
  ASSERT_TRUE(driver.tapSectionHeader(0));
  // The refresh leaves for section 0; the rider then opens section 2, then
  // closes it. The refresh's overlay holds the finger, so these are the
  // header's own taps, as one that reached it the moment the request left.
  const auto toggleSectionTwo = [&] {
    auto header = std::dynamic_pointer_cast<DZZPSectionHeaderView>(page->table()->headerView(2));
    // A failed assertion here leaves the lambda only, not the test.
    ASSERT_TRUE(header);
    header->toggleAction();
  };
  for (const bool closeAgain : {false, true}) {
    SCOPED_TRACE(closeAgain ? "closed" : "opened");
    // Holds the refresh back for 1 s, the time in which the rider acts.
    transport().replyAfter(linesUrl(), 1, threeLines().dump());
    page->shuaXin(0);
    loop().runDue();
    // The refresh is already out; this answer is for the blocking row request that the header's
    // tap sends.
    answerLines(threeLines());
    toggleSectionTwo();
    if (closeAgain) toggleSectionTwo();
    advance(1);
    EXPECT_EQ(openSections(*page), closeAgain ? std::vector<int>{} : std::vector<int>{2});
    // Opening section 0 closes section 2 again, so the second round starts from the same state as
    // the first.
    if (!closeAgain) {
      ASSERT_TRUE(driver.tapSectionHeader(0));
    }
  }
}

TEST_F(EveryBusInZhanDianPageTest, ARefreshTaggedOneOpensSectionOneWithItsRowFromTheSameReply) {
  // The three counts cover both row heights: 220 for two vehicles, 140 for one and for none.
  for (const int vehicles : {2, 1, 0}) {
    SCOPED_TRACE(std::to_string(vehicles) + " vehicles");
    // Laid out unlike the parser would write it: the store keeps the text as it came.
    const std::string replyText = threeLines(vehicles).dump(1);
    // The indented text differs from what dump() would write, so the comparison with the store
    // tells a kept text from one written anew.
    transport().reply(linesUrl(), replyText);
    auto page = open();
    transport().clearRecord();
    page->shuaXin(1);
    loop().runDue();
    EXPECT_EQ(openSections(*page), std::vector<int>{1});
    EXPECT_EQ(page->table()->rectForRow({1, 0}).height(), vehicles == 2 ? 220 : 140);
    EXPECT_EQ(lineRequests(), 1u);  // the tagged list request alone: its reply is the row's too
    auto row = openRow(*page, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->eachDictInfo().RouteID, "34");
    EXPECT_EQ(PublicMethod::getObjectForKey(EveryBusInZhanDianPage::kRowReplyKey), Json(replyText));
    navigation->popViewController(false);
  }
}

// With three sections, 0 to 2, tag 5 points at none. The list is still loaded and the stored 5 is
// not wiped.
TEST_F(EveryBusInZhanDianPageTest, ARefreshTaggedBeyondTheListOpensNothingAndKeepsTheStoredSection) {
  auto page = open();
  StationOpenSection::store(5);
  transport().clearRecord();
  page->shuaXin(5);
  loop().runDue();
  EXPECT_EQ(page->table()->numberOfSections(), 3);
  EXPECT_TRUE(openSections(*page).empty());
  EXPECT_EQ(lineRequests(), 1u);
  EXPECT_EQ(storedOpenSection(), Json("5"));
}

// A reload, a scroll and a layout may each build the row's cell anew; it must come from the entry
// already held, since a blocking request there would stop every scroll.
TEST_F(EveryBusInZhanDianPageTest, LayingTheTableOutAsksTheNetworkForNothing) {
  auto page = open();
  ASSERT_TRUE(driver.tapSectionHeader(1));
  transport().clearRecord();
  page->table()->reloadData();
  page->table()->setContentOffset({0, 20});
  window->layoutTree();
  EXPECT_EQ(lineRequests(), 0u);
  ASSERT_TRUE(openRow(*page, 1));
  EXPECT_EQ(openRow(*page, 1)->eachDictInfo().RouteID, "34");
}

TEST_F(EveryBusInZhanDianPageTest, ARowWithoutVehiclesSaysServiceHasEndedOnlyPastItsLastDeparture) {
  struct Case {
    const char* shiftInfo;
    int hour;
    const char* shown;
    const char* notShown;
  };
  // The last bus has just passed in the morning of a line that runs until evening.
  const Case cases[] = {{"首班06:00 末班21:49", 8, "暂无来车", "当日运营已结束"},
                        {"首班06:00 末班21:49", 22, "当日运营已结束", "暂无来车"},
                        {"首班 06:00", 23, "暂无来车", "当日运营已结束"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shiftInfo) + " at " + std::to_string(c.hour));
    answerLines(Json::array({line("12", "火车站", 0, c.shiftInfo)}));
    auto page = open("鼓楼站", c.hour * 3600);
    ASSERT_TRUE(driver.tapSectionHeader(0));
    EXPECT_TRUE(driver.isTextShown(c.shown));
    EXPECT_FALSE(driver.isTextShown(c.notShown));
    // A refresh reply draws the row the same way.
    page->shuaXin(0);
    loop().runDue();
    EXPECT_TRUE(driver.isTextShown(c.shown));
    navigation->popViewController(false);
  }
}

// Whether the service has ended is read on the service's clock, from the
// time its replies carry; the device's clock counts only while no reply has
// carried a Date that can be read.
TEST_F(EveryBusInZhanDianPageTest, ARowTellsTheEndOfServiceByTheTimeTheRepliesCarry) {
  struct Case {
    int deviceMinute;
    const char* replyDate;
    const char* shown;
    const char* notShown;
  };
  // The replies carry GMT and the line runs on Beijing time, 8 hours ahead: 02:00 is 10:00, before
  // 21:49, and 14:30 is 22:30, after it. The last Date lacks its zone and cannot be read, so the
  // device's 22:30 decides.
  const Case cases[] = {{22 * 60 + 30, "Thu, 07 May 2026 02:00:00 GMT", "暂无来车", "当日运营已结束"},  // 10:00
                        {5 * 60, "Thu, 07 May 2026 14:30:00 GMT", "当日运营已结束", "暂无来车"},        // 22:30
                        {22 * 60 + 30, "", "当日运营已结束", "暂无来车"},
                        {22 * 60 + 30, "Thu, 07 May 2026 02:00:00", "当日运营已结束", "暂无来车"}};
  answerLines(Json::array({line("12", "火车站", 0, "首班05:00 末班21:49")}));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.deviceMinute) + " " + c.replyDate);
    // The service clock is shared, so the time learnt in one case would otherwise still count in
    // the next.
    net::ServiceClock::resetShared();
    // Set before the page opens, because the replies to its first requests already carry it.
    transport().setReplyDate(c.replyDate);
    open("鼓楼站", c.deviceMinute * 60);
    ASSERT_TRUE(driver.tapSectionHeader(0));
    EXPECT_TRUE(driver.isTextShown(c.shown));
    EXPECT_FALSE(driver.isTextShown(c.notShown));
    navigation->popViewController(false);
  }
}

TEST_F(EveryBusInZhanDianPageTest, OpeningSectionTwoClosesSectionZeroAndScrollsItToTheTop) {
  answerLines(manyLines(20));
  auto page = open();
  ASSERT_TRUE(driver.tapSectionHeader(0));
  EXPECT_EQ(openSections(*page), std::vector<int>{0});
  EXPECT_EQ(storedOpenSection(), Json("0"));
  // Section 0 was opened by a request too; from here on only those of section 2 count.
  transport().clearRecord();

  ASSERT_TRUE(driver.tapSectionHeader(2));
  EXPECT_EQ(openSections(*page), std::vector<int>{2});
  EXPECT_EQ(page->table()->numberOfRows(0), 0);
  EXPECT_EQ(page->table()->numberOfRows(2), 1);
  EXPECT_EQ(storedOpenSection(), Json("2"));
  EXPECT_EQ(lineRequests(), 1u);  // only the blocking row request
  EXPECT_FALSE(busyView());       // the section spinner went with the build of the row
  auto row = openRow(*page, 2);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->eachDictInfo().RouteID, "3");
  // The headers of sections 0, 1 and 2 lie above the row, 3 * 35 = 105 points. The scroll offset
  // of 70 is the place of the section's own header, the third.
  EXPECT_EQ(page->table()->rectForRow({2, 0}), (ui::Rect{0, 3 * 35, 320, 220}));
  // Scrolled so that the line's header, floating at the top, leaves the whole row in sight.
  EXPECT_EQ(page->table()->contentOffset().y, 2 * 35);
}

// Section 8 is route 9 with two vehicles, so its row is 220 points high and there is room to
// scroll on inside it.
TEST_F(EveryBusInZhanDianPageTest, ALineOpenedFarDownKeepsItsHeaderAtTheTopOverItsForecasts) {
  answerLines(manyLines(20));
  auto page = open();
  ASSERT_TRUE(driver.tapSectionHeader(8));
  const auto& table = page->table();
  auto header = std::dynamic_pointer_cast<DZZPSectionHeaderView>(table->headerView(8));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->routeLabel()->text(), "9路");
  // Opened, the line's header is at the top and its whole row below it.
  EXPECT_EQ(header->frameInWindow().y(), table->frameInWindow().y());
  EXPECT_EQ(table->cellForRow({8, 0})->frameInWindow().y(), header->frameInWindow().maxY());
  // Scrolled on into the row, the header stays at the top over the forecasts.
  table->setContentOffset({0, table->rectForHeader(8).maxY() + 40});
  // Eight closed headers put this one at 280 to 315; the offset is 315 + 40 = 355, well inside the
  // row.
  ASSERT_GT(table->contentOffset().y, table->rectForHeader(8).y());  // its own place is scrolled away
  EXPECT_EQ(header->frameInWindow().y(), table->frameInWindow().y());
  // Drawn over the open row, whose cell is on screen under it.
  const auto& views = table->subviews();
  // The place in the list of subviews is the drawing order: a later one covers an earlier one.
  const auto row = std::find(views.begin(), views.end(), table->cellForRow({8, 0}));
  ASSERT_NE(row, views.end());
  EXPECT_GT(std::find(views.begin(), views.end(), table->headerView(8)), row);

  // Scrolled back up, the header goes back to its own place.
  table->setContentOffset({0, 0});
  EXPECT_EQ(header->frame(), table->rectForHeader(8));
}

// A line's name stands in from the screen's edge however long it is: short
// names keep their full size, centred in the name's column as always; longer
// ones shrink to keep about the inset of the widest numbered name ("108路").
TEST_F(EveryBusInZhanDianPageTest, TheHeadersLongLineNamesStartAtTheInsetOfTheShortOnes) {
  struct Case {
    std::string name;
    double start;  // where the drawn name begins, in points from the screen's left edge
  };
  // The starts follow from centring in 62 points: a name 33 wide starts at (62 - 33) / 2 = 14.5,
  // one 40 wide at 11. The long names are shrunk to about 43 and start at 9.5.
  const std::vector<Case> cases = {{"64路", 14.5}, {"108路", 11}, {"城际快线", 9.5}, {"高铁接驳线", 9.5}};
  Json lines = Json::array();
  for (const auto& c : cases) {
    Json entry = line(std::to_string(lines.size() + 1), "火车站");
    // Overwritten because line() makes each name from the id and 路.
    entry["RouteName"] = c.name;
    lines.push_back(entry);
  }
  answerLines(lines);
  auto page = open();
  const std::string shot = folder.file("station.png");
  ASSERT_TRUE(driver.screenshot(shot));
  const PngPixels pixels(shot);
  ASSERT_TRUE(pixels.loaded());

  for (std::size_t section = 0; section < cases.size(); ++section) {
    SCOPED_TRACE(cases[section].name);
    ASSERT_TRUE(driver.isTextShown(cases[section].name));
    // The header's place in the window is used, as the screenshot shows the whole window.
    const auto drawn = darkColumns(pixels, page->table()->headerView(static_cast<int>(section))->frameInWindow());
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(drawn->first, cases[section].start, 1);
    // The middle of the ink must lie at 31, half the column. Together with the start this also
    // fixes where the name ends.
    EXPECT_NEAR((drawn->first + drawn->second) / 2, kNameColumn / 2, 1) << "centred in the name's column";
  }
}

TEST_F(EveryBusInZhanDianPageTest, TheSectionSpinnerSitsOnTheWindowBesideTheHeaderUntilTheRowIsBuilt) {
  auto page = open();
  std::vector<ui::Rect> spinners;
  // The answer is worked out while the blocking request runs, the one moment the spinner can be
  // seen; by the time the tap returns it has gone.
  transport().replyWith(linesUrl(), [&](const std::string&) {
    if (auto busy = window->viewWithTag(ProgressHud::kTag)) spinners.push_back(busy->frameInWindow());
    return threeLines().dump();
  });
  // Read before the tap, because opening a section scrolls the table and moves the header.
  const double headerTop = page->table()->headerView(1)->frameInWindow().y();
  ASSERT_TRUE(driver.tapSectionHeader(1));
  ASSERT_EQ(spinners.size(), 1u);
  EXPECT_DOUBLE_EQ(spinners[0].center().x, 10);
  // The header's top is rounded down first: at 99.5 the spinner's centre would be at 99 + 25 =
  // 124.
  EXPECT_DOUBLE_EQ(spinners[0].center().y, std::floor(headerTop) + 25);
  EXPECT_FALSE(busyView());
}

// The open row finds its entry by line and direction, and falls back differently when the reply
// lacks the line and when the request fails.
TEST_F(EveryBusInZhanDianPageTest, TheOpenRowShowsTheEntryOfItsOwnLineWhateverItsPlaceInTheBlockingReply) {
  auto page = open();
  // The blocking reply lists the lines in another order, and one more direction of line 34.
  answerLines(
      Json::array({line("56", "夫子庙", 0), line("34", "火车站", 0), line("34", "新街口", 2), line("12", "火车站")}));
  ASSERT_TRUE(driver.tapSectionHeader(1));
  auto row = openRow(*page, 1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->eachDictInfo().EndStaInfo, "开往新街口");
  EXPECT_EQ(page->table()->rectForRow({1, 0}).height(), 220);

  answerLines(Json::array({line("56", "夫子庙", 0)}));
  ASSERT_TRUE(driver.tapSectionHeader(0));
  EXPECT_EQ(page->table()->rectForRow({0, 0}).height(), 140);
  EXPECT_TRUE(driver.isTextShown("暂无来车"));
  // A reply without the line still leaves the buttons acting on the section's line.
  ASSERT_TRUE(driver.tapText("查看路线"));
  ASSERT_TRUE(topOpened());
  EXPECT_EQ(std::get<EachBusListPageLink>(topOpened()->link).RouteID, "12");
  // Restored before going back, since the return refreshes the list at once and the next step
  // needs its good entries.
  answerLines(threeLines());
  navigation->popViewController(false);
  loop().runDue();
  EXPECT_FALSE(busyView());

  // A failed row request is no answer: the row shows the last good entry of its line.
  transport().fail(linesUrl());
  ASSERT_TRUE(driver.tapSectionHeader(1));
  // The entry kept from the last good list has two vehicles, hence the full height.
  EXPECT_EQ(page->table()->rectForRow({1, 0}).height(), 220);
  auto failedRow = openRow(*page, 1);
  ASSERT_TRUE(failedRow);
  EXPECT_EQ(failedRow->eachDictInfo().RouteID, "34");
  EXPECT_FALSE(driver.isTextShown("当日运营已结束"));
  // The reminder works from the kept entry, so the panel still gets the right line.
  ASSERT_TRUE(driver.tapText("到站提醒"));
  ASSERT_TRUE(SXView::onWindow(*window));
  EXPECT_EQ(SXView::onWindow(*window)->RouteID(), "34");
  // After the failed request the store holds no row reply; the one from before is gone.
  EXPECT_FALSE(PublicMethod::getObjectForKey(EveryBusInZhanDianPage::kRowReplyKey));
}

TEST_F(EveryBusInZhanDianPageTest, AnOpenSectionRefreshesEveryIntervalAndClosingStopsIt) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  auto page = open();
  ASSERT_TRUE(driver.tapSectionHeader(1));
  transport().clearRecord();
  // Stops just short of the interval, so the next 0.1 s shows that the tick comes at 5 s and not
  // earlier.
  advance(4.9);
  EXPECT_EQ(lineRequests(), 0u);
  advance(0.1);
  ASSERT_EQ(lineRequests(), 1u);
  EXPECT_EQ(transport().requests()[0].timeoutSeconds, 5);
  EXPECT_EQ(openSections(*page), std::vector<int>{1});
  // Two more ticks, at 10 s and 15 s, bring the count to three.
  advance(10);
  EXPECT_EQ(lineRequests(), 3u);

  ASSERT_TRUE(driver.tapSectionHeader(1));
  EXPECT_EQ(storedOpenSection(), Json(""));
  EXPECT_TRUE(openSections(*page).empty());
  transport().clearRecord();
  advance(30);
  EXPECT_EQ(lineRequests(), 0u);
  // Closing the section does not stop the worker; its ticks find no open section and ask for
  // nothing.
  EXPECT_TRUE(page->refreshWorker().isRunning());
}

TEST_F(EveryBusInZhanDianPageTest, LeavingPausesTheRefreshAndReturningRefreshesAtOnce) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  auto page = open();
  ASSERT_TRUE(driver.tapSectionHeader(0));
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  transport().clearRecord();
  // Six intervals pass with the page covered.
  advance(30);
  EXPECT_EQ(lineRequests(), 0u);

  navigation->popViewController(false);
  loop().runDue();
  EXPECT_EQ(lineRequests(), 1u);
  EXPECT_EQ(openSections(*page), std::vector<int>{0});
  // The regular ticks go on after the refresh on return.
  advance(5);
  EXPECT_EQ(lineRequests(), 2u);
}

// Mended: a station page refreshed whichever section another station page
// had left open in the shared store value, or nothing once another page
// had cleared it. Each page refreshes its own open section; the value is
// still written for every page.
TEST_F(EveryBusInZhanDianPageTest, EachStationPageRefreshesItsOwnOpenSection) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  auto first = open();
  ASSERT_TRUE(driver.tapSectionHeader(1));

  // The second page leaves the store without a section the first time and with section 2 the
  // second time; the first page must keep to its own section 1 after both.
  for (const bool opensOne : {false, true}) {
    SCOPED_TRACE(opensOne ? "the second page opens a section" : "the second page opens none");
    auto second = open("新街口");
    // Opening the second page clears the shared value although the first page still has a section
    // open.
    EXPECT_EQ(storedOpenSection(), Json(""));
    if (opensOne) {
      ASSERT_TRUE(driver.tapSectionHeader(2));
      EXPECT_EQ(storedOpenSection(), Json("2"));
    }
    navigation->popViewController(false);
    // Cleared between the pop and the run of the loop, so the refresh caused by the return is the
    // only request counted.
    transport().clearRecord();
    loop().runDue();
    EXPECT_EQ(lineRequests(), 1u) << "back, the first page refreshes at once";
    EXPECT_EQ(openSections(*first), std::vector<int>{1});
    advance(5);
    EXPECT_EQ(lineRequests(), 2u);
    EXPECT_EQ(openSections(*first), std::vector<int>{1});
  }
}

// Sets a reminder, then goes through both answers to the question: declining keeps the same panel
// and its reminder, agreeing ends them and brings up a new panel.
TEST_F(EveryBusInZhanDianPageTest, TheReminderButtonAsksBeforeReplacingAnActiveReminder) {
  auto page = open();
  ASSERT_TRUE(driver.tapSectionHeader(0));
  ASSERT_TRUE(driver.tapText("到站提醒"));
  auto panel = SXView::onWindow(*window);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->frame(), ui::Window::screenBounds());
  EXPECT_EQ(panel->RouteID(), "12");
  EXPECT_EQ(panel->RouteName(), "12路");
  EXPECT_EQ(panel->StationID(), kStation);
  ASSERT_TRUE(driver.tapText("打开"));
  ASSERT_TRUE(ArrivalAlertRecord::isActiveFor("12", kStation));

  ASSERT_TRUE(driver.tapText("到站提醒"));
  ASSERT_TRUE(driver.isAlertShown("您是否关闭已设置的到站提醒"));
  ASSERT_TRUE(driver.pressAlertButton("取消"));
  // The very same panel, not a new one for the same line.
  EXPECT_EQ(SXView::onWindow(*window), panel);
  EXPECT_TRUE(ArrivalAlertRecord::isActiveFor("12", kStation));

  ASSERT_TRUE(driver.tapText("到站提醒"));
  ASSERT_TRUE(driver.pressAlertButton("是"));
  // The old panel has to leave the window and stop polling as well; the record alone would not end
  // its requests.
  EXPECT_FALSE(panel->superview());
  EXPECT_FALSE(panel->isPolling());
  EXPECT_FALSE(ArrivalAlertRecord::isActive());
  // A new panel is on the window while no reminder is active: it waits for the rider to switch one
  // on.
  auto replacement = SXView::onWindow(*window);
  ASSERT_TRUE(replacement);
  EXPECT_FALSE(replacement->isHidden());
}

TEST_F(EveryBusInZhanDianPageTest, ShowLineOpensTheLinePageForTheRowsLineAndStation) {
  open();
  ASSERT_TRUE(driver.tapSectionHeader(1));
  ASSERT_TRUE(driver.tapText("查看路线"));
  auto opened = topOpened();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->name, "EachBusListPage");
  // The station's name comes from the list, 鼓楼, and not from the title the page was opened with,
  // 鼓楼站. The line is that of the open section.
  EXPECT_EQ(opened->link,
            PageLink(EachBusListPageLink{.ShowTitle = "鼓楼", .Showid = kStation, .title = "34路", .RouteID = "34"}));
}

TEST_F(EveryBusInZhanDianPageTest, TheFavouriteIsNamedByTheStationAndItsMemo) {
  struct Case {
    const char* memo;
    const char* name;
  };
  // A memo is added in full-width brackets; without one the name stands alone, with no empty pair
  // of brackets.
  for (const Case& c : {Case{"北口", "鼓楼（北口）"}, Case{"", "鼓楼"}}) {
    answerStation(Json{{"StationID", kStation}, {"StationName", "鼓楼"}, {"StationMemo", c.memo}});
    auto page = open();
    page->radialMenuDidSelectIndex(*page->menu(), EveryBusInZhanDianPage::kFavourite);
    EXPECT_TRUE(driver.toastSeen("收藏成功"));
    const auto favourites = FavouritesAndHistories::getFavouriteStation();
    ASSERT_EQ(favourites.size(), 1u);
    EXPECT_EQ(favourites[0].name, c.name);
    EXPECT_EQ(favourites[0].StationID, kStation);
    EXPECT_EQ(favourites[0].StationName, "鼓楼");
    // Kept for the second press, after which the same image view must show the plain star.
    const auto& star = page->menu()->menuItems()[EveryBusInZhanDianPage::kFavourite]->contentImageView();
    EXPECT_EQ(star->image().name(), "favorites_btn_red.png");

    // The same item works as a switch. Taking the mark off also leaves the next case with no
    // favourites.
    page->radialMenuDidSelectIndex(*page->menu(), EveryBusInZhanDianPage::kFavourite);
    EXPECT_TRUE(driver.toastSeen("取消收藏成功"));
    EXPECT_TRUE(FavouritesAndHistories::getFavouriteStation().empty());
    EXPECT_EQ(star->image().name(), "favorites_btn.png");
    navigation->popViewController(false);
  }
}

TEST_F(EveryBusInZhanDianPageTest, AFavouriteMarkedBeforeTheStationRecordUsesTheListReply) {
  // The station record never arrives, so id and name can come only from the list and the link.
  transport().fail(stationUrl());
  // Another favourite is there already, so the new one is looked up by its id and not by its
  // place.
  FavouritesAndHistories::saveFavouriteStation("旧名", Json{{"StationID", "999"}, {"StationName", "别处"}});
  auto page = open();
  page->radialMenuDidSelectIndex(*page->menu(), EveryBusInZhanDianPage::kFavourite);
  ASSERT_TRUE(FavouritesAndHistories::isFavouriteStation(kStation));
  const auto favourites = FavouritesAndHistories::getFavouriteStation();
  const auto saved =
      std::find_if(favourites.begin(), favourites.end(), [](const auto& f) { return f.StationID == kStation; });
  ASSERT_NE(saved, favourites.end());
  EXPECT_EQ(saved->StationName, "鼓楼");
  // The memo is part of the station record, so without that record the name stays bare.
  EXPECT_EQ(saved->name, "鼓楼");

  // A page opened on a favourite shows the red star from the start.
  auto again = open();
  EXPECT_EQ(again->menu()->menuItems()[EveryBusInZhanDianPage::kFavourite]->contentImageView()->image().name(),
            "favorites_btn_red.png");
}

TEST_F(EveryBusInZhanDianPageTest, AStationRecordReplyThatIsNotThisStationsKeepsTheFavouriteUnderThisStation) {
  // In turn: no id at all, null fields, empty fields beside a memo, and a complete record of
  // station 301 under the same name. None has id 300, so none may replace what the page knows.
  const char* const records[] = {R"({"Longitude":"118.7"})", R"({"StationID":null,"StationName":null})",
                                 R"({"StationID":"","StationName":"","StationMemo":"北口"})",
                                 R"({"StationID":"301","StationName":"鼓楼","StationMemo":""})"};
  for (const char* record : records) {
    SCOPED_TRACE(record);
    transport().replyAfter(stationUrl(), 1, record);  // after the list reply
    auto page = open();
    advance(1);
    EXPECT_EQ(page->stationName(), "鼓楼");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with these words.
    EXPECT_EQ(page->shareText().rfind("鼓楼属于以下线路：", 0), 0u);

    page->radialMenuDidSelectIndex(*page->menu(), EveryBusInZhanDianPage::kFavourite);
    const auto favourites = FavouritesAndHistories::getFavouriteStation();
    ASSERT_EQ(favourites.size(), 1u);
    EXPECT_EQ(favourites[0].StationID, kStation);
    EXPECT_EQ(favourites[0].StationName, "鼓楼");
    // The memo 北口 in the third record must not show here: a refused record gives nothing, not even
    // its usable field.
    EXPECT_EQ(favourites[0].name, "鼓楼");

    // The second press takes the mark off again.
    page->radialMenuDidSelectIndex(*page->menu(), EveryBusInZhanDianPage::kFavourite);
    EXPECT_TRUE(FavouritesAndHistories::getFavouriteStation().empty());
    // Empties the list even if the second press left something in it, so one failing case does not
    // spoil the next.
    FavouritesAndHistories::deleteAllFavouriteStation();
    navigation->popViewController(false);
  }
}

TEST_F(EveryBusInZhanDianPageTest, TheShareTextNamesTheStationAndEachLineWithItsDirection) {
  answerLines(Json::array({line("12", "火车站"), line("34", "新街口")}));
  auto page = open();
  // Lines are joined by a semicolon and the last is closed by a full stop. The bracket holds the
  // direction just as the reply words it, 开往 included.
  EXPECT_EQ(page->shareText(), "鼓楼属于以下线路：12路(开往火车站);34路(开往新街口)。");

  // Sharing takes two choices: first the form, then, for text, where to send it.
  page->radialMenuDidSelectIndex(*page->menu(), EveryBusInZhanDianPage::kShare);
  ASSERT_TRUE(driver.isAlertShown("选择分享方式"));
  ASSERT_TRUE(driver.pressAlertButton("文字分享"));
  EXPECT_TRUE(driver.isAlertShown("分享到"));
}

TEST_F(EveryBusInZhanDianPageTest, TheNoticesAndFeedbackItemsOpenTheirPagesForThisStation) {
  auto page = open();
  page->radialMenuDidSelectIndex(*page->menu(), EveryBusInZhanDianPage::kNotices);
  ASSERT_TRUE(topOpened());
  EXPECT_EQ(topOpened()->name, "ZiXunXinXi");
  // The link carries the station and leaves the route empty, which asks for this station's notices
  // and not a line's.
  EXPECT_EQ(topOpened()->link, PageLink(ZiXunXinXiLink{.RouteID = "", .StationID = kStation}));
  navigation->popViewController(false);

  page->radialMenuDidSelectIndex(*page->menu(), EveryBusInZhanDianPage::kFeedback);
  ASSERT_TRUE(topOpened());
  EXPECT_EQ(topOpened()->link, PageLink(TravellingRouteTableViewLink{.Text = "#对鼓楼站点的意见#:"}));
  navigation->popViewController(false);

  PageRegistry::resetShared();  // pages that do not exist yet open nothing
  page->radialMenuDidSelectIndex(*page->menu(), EveryBusInZhanDianPage::kNotices);
  EXPECT_EQ(navigation->topViewController(), page);
}

TEST_F(EveryBusInZhanDianPageTest, NoReplyOrTickReachesAReleasedPage) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  // Watches the page without keeping it alive; the strong pointer ends with the block below.
  std::weak_ptr<EveryBusInZhanDianPage> weak;
  {
    auto page = open();
    ASSERT_TRUE(driver.tapSectionHeader(0));
    // Both answers are 3 s away, so the requests are still out when the page is popped.
    transport().replyAfter(linesUrl(), 3, threeLines().dump());
    transport().replyAfter(stationUrl(), 3, "{}");
    page->shuaXin(0);
    weak = page;
    navigation->popViewController(false);
  }
  // Lets queued work run first, as it may still hold the page.
  loop().runDue();
  EXPECT_TRUE(weak.expired());
  transport().clearRecord();
  // Covers the late answers at 3 s and six intervals, in which nothing may ask or bring up an
  // overlay.
  advance(30);
  EXPECT_EQ(lineRequests(), 0u);
  EXPECT_FALSE(busyView());
}

}  // namespace
