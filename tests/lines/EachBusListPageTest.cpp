/*
 * Checks the page of one bus line: its two direction tabs, a table with one section per station,
 * the open station's vehicle panel, the refresh timer and the round menu. The line request brings
 * the stations, a blocking load then brings the vehicle counts, and a separate request fills the
 * open station; later ticks repeat the last two. The fixture gives these requests default answers,
 * and a test overrides them before open() or before the step that asks again. Time moves only by
 * advance() or inside a blocking wait, so the tests can place late replies exactly. Stored
 * settings and cached replies live outside the page.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ArrivalAlertRecord.h"
#include "BlockingWait.h"
#include "EachBusListPage.h"
#include "FavouritesAndHistories.h"
#include "LinesFixture.h"
#include "ListClearance.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "ProgressHud.h"
#include "PublicMethod.h"
#include "QQSectionHeaderView.h"
#include "SubCateViewController.h"
#include "UnmarkedWaits.h"
#include "VehiclePhotoOverlay.h"
#include "ui/ActivityIndicator.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ProgressOverlay.h"
#include "ui/RadialMenu.h"
#include "ui/RadialMenuItem.h"
#include "ui/Sight.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/TextLayout.h"

namespace {

constexpr const char* kRoute = "7";
constexpr const char* kUpSegment = "71";
constexpr const char* kDownSegment = "72";
// Lies in both directions: the third station up, the second down.
constexpr const char* kSharedStation = "200";

Json station(const std::string& id, const std::string& name) {
  return {{"StationID", id}, {"StationName", name}, {"StationPostion", {{"Longitude", 118.7}, {"Latitude", 32.0}}}};
}

// The shift text ends in the segment's id, so the label "首班 06:00 末班 72" tells which direction is
// shown.
Json segment(const std::string& id, const std::string& name, Json stations) {
  return {{"SegmentID", id},
          {"SegmentName", name},
          {"Baidumapid", ""},
          {"RoutePrice", "2"},
          {"FirtLastShiftInfo", "首班 06:00 末班 " + id},
          {"StationList", std::move(stations)}};
}

Json upSegment() {
  return segment(kUpSegment, "火车站",
                 Json::array({station("101", "鼓楼"), station("102", "新街口"), station(kSharedStation, "大行宫"),
                              station("103", "火车站")}));
}

Json downSegment() {
  return segment(
      kDownSegment, "鼓楼",
      Json::array({station("201", "火车站北"), station(kSharedStation, "大行宫"), station("202", "鼓楼南")}));
}

// A circular line is one whose reply holds a single segment; the page gets no other sign of it
// here.
Json lineReply(bool circular = false) {
  Json segments = Json::array({upSegment()});
  if (!circular) segments.push_back(downSegment());
  return Json::array({{{"RouteName", "7路"}, {"SegmentList", segments}}});
}

// Reports on one station, so the others have no counts in their headers. The left number becomes
// the "离站" count and the arrived number the "到站" count, and "M" plus the id is the header's last
// text.
Json realtime(const std::string& stationId, int left, int arrived, const std::string& busType = "0",
              const std::string& isEnd = "0") {
  return {{"IsEnd", isEnd},
          {"RStaRealTInfoList", Json::array({{{"StationID", stationId},
                                              {"ExpArriveBusStaNum", left},
                                              {"StopBusStaNum", arrived},
                                              {"BusType", busType},
                                              {"MediaRouteName", "M" + stationId}}})}};
}

Json vehicle(int number) {
  return {{"ArriveStaName", "新街口"},
          {"ForeCastInfo1", "还有2站"},
          {"BusName", "苏A-" + std::to_string(number)},
          {"ForeCastInfo2", "约3分钟"},
          {"BusID", "B" + std::to_string(number)},
          {"StationID", kSharedStation}};
}

// Vehicles are numbered from 0: two of them are 苏A-0 and 苏A-1 with the ids B0 and B1. A test that
// looks for 苏A-1 therefore needs at least two.
Json lineAtStation(int vehicles, const std::string& shiftInfo = "") {
  Json list = Json::array();
  for (int index = 0; index < vehicles; ++index) list.push_back(vehicle(index));
  Json entry{{"RouteID", kRoute}, {"RouteName", "7路"}, {"RealtimeInfoList", list}};
  if (!shiftInfo.empty()) entry["FirtLastShiftInfo"] = shiftInfo;
  return Json::array({entry});
}

class OpenedPage : public ui::ViewController {
 public:
  explicit OpenedPage(PageLink link) : link(std::move(link)) {}
  PageLink link;
};

class EachBusListPageTest : public LinesFixture {
 protected:
  EachBusListPageTest() {
    ui::Application::shared().launch(nullptr);
    PageRegistry::resetShared();
    for (const char* name : {"EveryBusInZhanDianPage", "EachBusMapPage", "RouteSchedulePage", "ZiXunXinXi",
                             "TravellingRouteTableView", "NearByBuildingPage"}) {
      PageRegistry::shared().add(name, [](const PageLink& link) { return std::make_shared<OpenedPage>(link); });
    }
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
    // Laid out unlike the parser would write it, to show that the page keeps the text as it came.
    transport().reply(lineUrl(), lineReply().dump(1));
    // The closing * makes the rule match by its beginning, so it serves both directions; a test's
    // later rule for one exact URL is used in its place.
    transport().reply(serviceUrl("Query_ByRouteID/?RouteID=7*"), realtime("102", 1, 0).dump());
    transport().reply(serviceUrl("Query_ByStationID/?RouteID=7*"), lineAtStation(1).dump());
  }
  ~EachBusListPageTest() override { PageRegistry::resetShared(); }

  // Puts the id into the URL as given, so an id with special characters must be passed already
  // escaped.
  static std::string lineUrl(const std::string& routeId = kRoute) {
    return serviceUrl("Require_RouteStatData/?RouteID=" + routeId);
  }
  static std::string realtimeUrl(const std::string& segmentId) {
    return serviceUrl(std::string("Query_ByRouteID/?RouteID=7&Segmentid=") + segmentId);
  }
  static std::string rowUrl(const std::string& stationId) {
    return serviceUrl("Query_ByStationID/?RouteID=7&StationID=" + stationId);
  }

  // An empty RouteID or title is filled in, so a test names only the link fields it cares about.
  // The clock is set to noon by default, 43200 seconds into the day, before the push, because the
  // page judges the end of service by the time of day.
  std::shared_ptr<EachBusListPage> open(EachBusListPageLink link = {}, int secondOfDay = 12 * 3600) {
    if (link.RouteID.empty()) link.RouteID = kRoute;
    if (link.title.empty()) link.title = "7路";
    auto page = std::dynamic_pointer_cast<EachBusListPage>(EachBusListPage::make(link));
    setDeviceClock(beijingMoment(secondOfDay));
    navigation->pushViewController(page, false);
    loop().runDue();
    return page;
  }

  static std::vector<int> openSections(const EachBusListPage& page) {
    std::vector<int> open;
    for (const auto& section : page.infoArray()) {
      if (section.opened) open.push_back(section.m_nID);
    }
    return open;
  }
  // Reads the direct children alone, in their order. On a header, 0 is the name, 1 the number and
  // 2 the first count, or is missing if the station has none.
  static std::vector<std::string> texts(const ui::View& view) {
    std::vector<std::string> found;
    for (const auto& sub : view.subviews()) {
      if (auto label = std::dynamic_pointer_cast<ui::Label>(sub)) found.push_back(label->text());
    }
    return found;
  }
  static std::vector<std::string> images(const ui::View& view) {
    std::vector<std::string> found;
    for (const auto& sub : view.subviews()) {
      if (auto image = std::dynamic_pointer_cast<ui::ImageView>(sub)) found.push_back(image->image().name());
    }
    return found;
  }
  // The spinners a rider sees turning, by their centres in the window.
  std::vector<ui::Point> spinnersShown() const {
    // A spinner counts when it is both animating and visible in the window, so one that was
    // scrolled away or is covered does not.
    std::vector<ui::Point> found;
    collectSpinners(*window, found);
    return found;
  }
  void collectSpinners(const ui::View& view, std::vector<ui::Point>& found) const {
    for (const auto& sub : view.subviews()) {
      auto spinner = std::dynamic_pointer_cast<ui::ActivityIndicator>(sub);
      if (spinner && spinner->isAnimating()) {
        if (const auto seen = ui::Sight::seen(*window, *spinner)) found.push_back(seen.centre);
      }
      collectSpinners(*sub, found);
    }
  }
  // The one spinner shown turns on the station's header, on its number.
  bool spinnerOnHeader(EachBusListPage& page, int section) {
    const auto spinners = spinnersShown();
    // A second spinner elsewhere is as wrong as none at all, so both give false before the place
    // is compared.
    if (spinners.size() != 1) return false;
    const auto number = header(page, section)->viewWithTag(QQSectionHeaderView::kNumberTag);
    return number->frameInWindow().contains(spinners[0]);
  }
  std::shared_ptr<QQSectionHeaderView> header(const EachBusListPage& page, int section) {
    return std::dynamic_pointer_cast<QQSectionHeaderView>(page.table()->headerView(section));
  }
  // Looks once at what the window shows when the next blocking request
  // holds the loop, as an eye does then: without laying the window out.
  void lookWhileHeld(std::function<void()> look) {
    // The wait runs a copy of the hook at each slice.
    platform::BlockingWait::setHook([this, look = std::move(look), looked = std::make_shared<bool>(false)] {
      // The flag sits behind a shared pointer because copies of the hook run: a plain bool
      // captured by value would be fresh in each copy, and the look would be repeated at later
      // slices.
      if (*looked) return;
      *looked = true;
      // The driver is told of the wait only around the look, so that what it reads is the window
      // as it stands; afterwards it must work normally for the steps that follow.
      driver.setHeldByBlockingWait(true);
      look();
      driver.setHeldByBlockingWait(false);
    });
  }
  static int overlaysOn(const ui::View& view) {
    int count = 0;
    for (const auto& sub : view.subviews()) {
      // An overlay counts as one and its own children are not searched; under other views the
      // search goes on.
      count += std::dynamic_pointer_cast<ui::ProgressOverlay>(sub) ? 1 : overlaysOn(*sub);
    }
    return count;
  }
  std::shared_ptr<OpenedPage> topOpened() const {
    return std::dynamic_pointer_cast<OpenedPage>(navigation->topViewController());
  }
  // Counts over the application's whole toast list, so a test that loops over cases compares with
  // a count taken before.
  std::size_t toastCount(const std::string& text) const {
    std::size_t count = 0;
    for (const auto& toast : ui::Application::shared().toasts()) count += toast.text == text ? 1 : 0;
    return count;
  }

  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(EachBusListPageTest, OpeningShowsBothDirectionsTheUpDeparturesFareAndStations) {
  auto page = open();
  EXPECT_EQ(page->title(), "7路");
  EXPECT_EQ(page->upTab()->title(), "开往→火车站");
  EXPECT_EQ(page->downTab()->title(), "开往→鼓楼");
  EXPECT_EQ(page->shiftLabel()->text(), "首班 06:00 末班 71");
  EXPECT_EQ(page->priceLabel()->text(), "票价：2元");
  EXPECT_EQ(page->UP_down(), "上行");
  EXPECT_EQ(page->segmentID(), kUpSegment);
  EXPECT_EQ(page->segmentName(), "火车站");
  // Four sections are the up direction's four stations; the down direction has three, so the
  // number also tells the directions apart.
  ASSERT_EQ(page->table()->numberOfSections(), 4);
  EXPECT_TRUE(openSections(*page).empty());
  auto second = header(*page, 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->titleLabel()->text(), "新街口");
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Label>(second->viewWithTag(QQSectionHeaderView::kNumberTag))->text(), "2");
  EXPECT_EQ(page->table()->rectForHeader(1).height(), 35);
  EXPECT_FALSE(window->viewWithTag(ProgressHud::kTag));
  EXPECT_TRUE(page->refreshTimer().isRunning());
  // The cache holds the reply's text and not a parsed tree: the line breaks and indents of dump(1)
  // would be lost if the page parsed the reply and wrote it out again.
  EXPECT_EQ(PublicMethod::getObjectForKey("eachList_7"), Json(lineReply().dump(1)));
}

// Mended: the last station's row stayed under the round menu button.
TEST_F(EachBusListPageTest, TheLastStationScrollsClearOfTheMenuButton) {
  auto page = open();
  EXPECT_TRUE(lastRowScrollsClearOfMenuAndTicker(*page->table(), *page->view()));
}

TEST_F(EachBusListPageTest, ACircularLineHasOneWideTabAndSharesOnlyItsOneDirection) {
  transport().reply(lineUrl(), lineReply(true).dump());
  auto page = open();
  EXPECT_TRUE(page->huanxing());
  EXPECT_EQ(page->upTab()->frame().width(), 300);
  EXPECT_TRUE(page->downTab()->isHidden());
  EXPECT_EQ(page->shareText(), "7路 经过站点：鼓楼-新街口-大行宫-火车站。");
  // The hidden tab cannot be touched, so its handler is called directly: it must refuse with a
  // toast and leave the direction as it was.
  page->directionTapped(*page->downTab());
  EXPECT_TRUE(driver.toastSeen("环行路线暂无下行"));
  EXPECT_EQ(page->UP_down(), "上行");

  transport().reply(lineUrl(), lineReply().dump());
  auto twoWays = open();
  // The stations are joined by "-", the directions by "；", and the text ends in "。".
  EXPECT_EQ(twoWays->shareText(), "7路 经过站点：鼓楼-新街口-大行宫-火车站；火车站北-大行宫-鼓楼南。");
}

TEST_F(EachBusListPageTest, TheStationToOpenIsLookedForInThePreferredDirectionFirst) {
  struct Case {
    const char* segmentId;
    const char* showid;
    const char* shown;
    std::vector<int> open;
  };
  const Case cases[] = {
      {kDownSegment, kSharedStation, "下行", {1}},  // a favourite kept on the down direction
      {"", kSharedStation, "上行", {2}},
      {kUpSegment, "202", "下行", {2}},   // only down holds it
      {kDownSegment, "999", "下行", {}},  // neither holds it: the preferred direction
      {"", "999", "上行", {}},
      {kDownSegment, "", "下行", {}},
  };
  // Each case opens a new page. For example, 72 with station 200 starts in the down direction,
  // where that station is section 1; with no segment the up direction is searched first and the
  // same station is section 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.segmentId) + "/" + c.showid);
    auto page = open({.Showid = c.showid, .SegmentID = c.segmentId});
    EXPECT_EQ(page->UP_down(), c.shown);
    EXPECT_EQ(openSections(*page), c.open);
    navigation->popViewController(false);
  }
}

TEST_F(EachBusListPageTest, ADirectionChangeClearsTheOpenStationAndLoadsThatDirectionsVehicles) {
  auto page = open({.Showid = "102"});
  ASSERT_EQ(openSections(*page), std::vector<int>{1});
  // Forgets the requests that opening made, so the single count request found below is the one the
  // tab caused.
  transport().clearRecord();
  page->directionTapped(*page->downTab());
  EXPECT_EQ(page->showid(), "");
  EXPECT_TRUE(openSections(*page).empty());
  EXPECT_EQ(page->UP_down(), "下行");
  EXPECT_EQ(page->segmentID(), kDownSegment);
  EXPECT_EQ(page->shiftLabel()->text(), "首班 06:00 末班 72");
  EXPECT_EQ(transport().requestedUrlsContaining(realtimeUrl(kDownSegment)).size(), 1u);
  EXPECT_FALSE(page->view()->viewWithTag(ProgressHud::kTag));
  page->directionTapped(*page->upTab());
  EXPECT_TRUE(openSections(*page).empty());
}

// Mended: after the rider scrolled a long direction down, the other, shorter
// direction opened scrolled past its end: its stations at the top, blank below.
TEST_F(EachBusListPageTest, SwitchingFromALongScrolledDirectionShowsTheOtherDirectionsLastStationWithNoBlankBelow) {
  // Thirty headers of 35 points make 1050, and the five drags of 250 ask for 1250, so the table
  // ends at its bottom before the direction changes.
  Json stations = Json::array();
  for (int index = 0; index < 30; ++index)
    stations.push_back(station(std::to_string(300 + index), "上行站" + std::to_string(index)));
  Json line = lineReply();
  line[0]["SegmentList"][0]["StationList"] = stations;
  transport().reply(lineUrl(), line.dump());
  auto page = open();
  for (int swipe = 0; swipe < 5; ++swipe) ASSERT_TRUE(driver.drag({160, 400}, {0, -250})) << driver.lastError();
  // A header's name lies under the header's own tap area: the eye looks at the header.
  const auto seen = [&](int section) { return ui::Sight::seen(*window, *header(*page, section)).ok; };
  ASSERT_TRUE(seen(29)) << "the last station up";

  ASSERT_TRUE(driver.tapText("开往→鼓楼")) << driver.lastError();
  EXPECT_EQ(header(*page, 0)->titleLabel()->text(), "火车站北");
  EXPECT_TRUE(seen(0));
  ASSERT_TRUE(seen(2)) << "the last station";
  // Three 35-point stations right under the tabs, nothing scrolled away.
  const auto& table = page->table();
  // The other direction must start at offset 0: with the old offset kept, its three stations, 105
  // points in all, would lie above or at the top of the table.
  EXPECT_EQ(header(*page, 0)->frameInWindow().minY(), table->frameInWindow().minY());
  EXPECT_EQ(header(*page, 2)->frameInWindow().maxY(), table->frameInWindow().minY() + 3 * 35);
}

TEST_F(EachBusListPageTest, TheOpenRowIsAsHighAsItsVehiclesNeedAndItsPanelShowsThem) {
  struct Case {
    int vehicles;
    double height;
    std::vector<int> photoTags;
  };
  // Two vehicles need 220 points, one needs 140, and an empty panel is as high as one with a
  // single vehicle. A lone vehicle has the photo button 1000, a pair has 1001 and 1002, so the
  // tags tell the two layouts apart.
  const Case cases[] = {{2, 220, {1001, 1002}}, {1, 140, {1000}}, {0, 140, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vehicles);
    transport().reply(rowUrl(kSharedStation), lineAtStation(c.vehicles).dump());
    auto page = open();
    ASSERT_TRUE(driver.tapSectionHeader(2));
    EXPECT_EQ(openSections(*page), std::vector<int>{2});
    EXPECT_EQ(page->table()->rectForRow({2, 0}).height(), c.height);
    auto panel = page->panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->carArray().size(), static_cast<std::size_t>(c.vehicles));
    // The buttons hang 37 points above the panel's bottom edge: at 183 in the high row and at 103
    // in the low one.
    EXPECT_EQ(panel->button(SubCateViewController::kStationPage)->frame().y(), c.height - 37);
    for (int tag : {1000, 1001, 1002}) {
      const bool expected = std::find(c.photoTags.begin(), c.photoTags.end(), tag) != c.photoTags.end();
      EXPECT_EQ(static_cast<bool>(panel->view()->viewWithTag(tag)), expected) << tag;
    }
    EXPECT_EQ(driver.isTextShown("暂无来车"), c.vehicles == 0);
    EXPECT_FALSE(driver.isTextShown("当日运营已结束"));
    EXPECT_FALSE(window->viewWithTag(ProgressHud::kTag));
    navigation->popViewController(false);
  }
}

// Mended: plates broke over two lines ("苏" / "A93078") and names touched
// their number circles.
TEST_F(EachBusListPageTest, APlateIsOneLineBesideItsBusIconAndANameStandsClearOfItsNumber) {
  Json row = lineAtStation(2);
  row[0]["RealtimeInfoList"][0]["BusName"] = "苏A93078";
  row[0]["RealtimeInfoList"][1]["BusName"] = "苏A93078-长车";
  transport().reply(rowUrl(kSharedStation), row.dump());
  auto page = open();
  ASSERT_TRUE(driver.tapSectionHeader(2));
  auto panel = page->panel();
  ASSERT_TRUE(panel);
  std::vector<std::shared_ptr<ui::Label>> plates;
  std::vector<std::shared_ptr<ui::ImageView>> busIcons;
  for (const auto& child : panel->view()->subviews()) {
    auto label = std::dynamic_pointer_cast<ui::Label>(child);
    // The plates are found by their text and the icons by their picture. Both come in the order of
    // the vehicles, which lets one index pair a plate with its icon and its photo button below.
    if (label && label->text().starts_with("苏A93078")) plates.push_back(label);
    auto icon = std::dynamic_pointer_cast<ui::ImageView>(child);
    if (icon && icon->image().name() == "icon_bus.png") busIcons.push_back(icon);
  }
  ASSERT_EQ(plates.size(), 2u);
  ASSERT_EQ(busIcons.size(), 2u);
  for (std::size_t index = 0; index < plates.size(); ++index) {
    const auto& plate = plates[index];
    SCOPED_TRACE(plate->text());
    const ui::TextStyle style = plate->effectiveStyle();
    EXPECT_EQ(style.numberOfLines, 1);
    EXPECT_GE(style.font.size, 9);
    // Measured with clipping and without a width limit: a plate shortened to fit its label would
    // otherwise pass although part of it is missing.
    ui::TextStyle unclipped = style;
    unclipped.lineBreak = ui::LineBreakMode::Clip;
    EXPECT_LE(ui::TextLayout::measure(plate->text(), unclipped, {0, 0}).width, plate->frame().width());
    // Beside the bus icon, before the photo button.
    auto photo = panel->view()->viewWithTag(index == 0 ? 1001 : 1002);
    ASSERT_TRUE(photo);
    EXPECT_GE(plate->frame().minX(), busIcons[index]->frame().maxX());
    EXPECT_LE(plate->frame().maxX(), photo->frame().minX());
    EXPECT_DOUBLE_EQ(plate->frame().midY(), busIcons[index]->frame().midY());
  }

  auto second = header(*page, 1);
  ASSERT_TRUE(second);
  const auto number = second->viewWithTag(QQSectionHeaderView::kNumberTag);
  EXPECT_GE(second->titleLabel()->frame().minX(), number->frame().maxX());
}

TEST_F(EachBusListPageTest, APanelWithoutVehiclesSaysServiceHasEndedOnlyWhenItHas) {
  struct Case {
    const char* name;
    const char* isEnd;
    int hour;
    bool rowFails;
    const char* shown;
  };
  // The station's last departure is 21:49. At 8 o'clock an empty list only means that no bus is
  // coming, at 22 o'clock it means that service is over, and IsEnd "1" says so at any hour. A
  // failed request says neither and gets the network text.
  const Case cases[] = {
      // The last bus has just passed in the morning of a line that runs until evening.
      {"within service hours", "0", 8, false, "暂无来车"},
      {"the line says it has ended", "1", 8, false, "当日运营已结束"},
      {"past the station's last departure", "0", 22, false, "当日运营已结束"},
      {"no reply for the station", "0", 8, true, "网络连接不畅"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transport().reply(realtimeUrl(kUpSegment), realtime("102", 1, 0, "0", c.isEnd).dump());
    if (c.rowFails)
      transport().fail(rowUrl("102"));
    else
      transport().reply(rowUrl("102"), lineAtStation(0, "首班06:10 末班21:49").dump());
    auto page = open({.Showid = "102"}, c.hour * 3600);
    ASSERT_TRUE(page->panel());
    // The three texts are checked in each case, so exactly the expected one may be on screen.
    for (const char* text : {"暂无来车", "当日运营已结束", "网络连接不畅"})
      EXPECT_EQ(driver.isTextShown(text), std::string(text) == c.shown) << text;
    navigation->popViewController(false);
  }
}

TEST_F(EachBusListPageTest, AFailedRowRequestKeepsTheStationsLastGoodVehicles) {
  // Ticks come every 5 seconds with this setting. It is stored before open(), so the page's timer
  // starts with it.
  PublicMethod::setSetData("RefreshInterval", Json(5));
  transport().reply(rowUrl("102"), lineAtStation(2).dump());
  auto page = open({.Showid = "102"});
  transport().fail(rowUrl("102"));
  advance(5);
  ASSERT_TRUE(page->panel());
  EXPECT_EQ(page->panel()->carArray().size(), 2u);
  EXPECT_EQ(page->table()->rectForRow({1, 0}).height(), 220);
  EXPECT_TRUE(driver.isTextShown("苏A-1"));
  // The stored row reply is emptied by the failure, although the panel and the row's height still
  // follow the two vehicles of the last good reply.
  EXPECT_EQ(PublicMethod::getObjectForKey(EachBusListPage::kRowReplyKey), Json(""));
}

// The open station's vehicles are asked for in the background: a slow reply
// never holds the page still, and one for a station the rider has left shows
// nowhere.
TEST_F(EachBusListPageTest, TheOpenStationsVehiclesNeverHoldThePageStill) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  transport().reply(rowUrl("102"), lineAtStation(2).dump());
  auto page = open({.Showid = "102"});
  ASSERT_EQ(page->panel()->carArray().size(), 2u);
  // Created after open(), so the waiting done while opening is not counted and the expected total
  // at the end is 0.
  const UnmarkedWaits waits(driver);

  transport().replyAfter(rowUrl("102"), 2, lineAtStation(3).dump());
  // The tick at 5 seconds asks and the reply is due at 7, so two vehicles are still shown now and
  // three after the next 2 seconds.
  advance(5);
  EXPECT_EQ(page->panel()->carArray().size(), 2u) << "the last good vehicles until the reply";
  advance(2);
  EXPECT_EQ(page->panel()->carArray().size(), 3u);

  transport().replyAfter(rowUrl("102"), 1, lineAtStation(1).dump());
  // The panel's own refresh button at 7 seconds, answered at 8: it goes the same way as a tick and
  // must not hold the page either.
  page->panel()->subCateBtnAction(*page->panel()->button(SubCateViewController::kRefresh));
  advance(1);
  EXPECT_EQ(page->panel()->carArray().size(), 1u);

  // The tick at 10 s asks for station 102; the rider opens 200 before its reply.
  transport().replyAfter(rowUrl("102"), 2, lineAtStation(3).dump());
  transport().reply(rowUrl(kSharedStation), lineAtStation(0).dump());
  advance(2);
  ASSERT_TRUE(driver.tapSectionHeader(2));
  // Goes on to 13 seconds, past the reply for station 102 due at 12. Had it been taken for the
  // open station, the panel of station 200 would show three vehicles instead of none.
  advance(3);
  ASSERT_TRUE(page->panel());
  EXPECT_EQ(page->panel()->station().StationID, kSharedStation);
  EXPECT_TRUE(page->panel()->carArray().empty());
  EXPECT_EQ(waits.seconds(), 0);
}

// Mended: an opened station showed an empty panel for as long as its reply
// took, and the section spinner stayed where its header had been before the
// table scrolled. A station opens when its own reply (or its failure) comes;
// until then the rest stays as it was and its header carries the spinner. A
// reply for a station the rider has left since opens nothing.
TEST_F(EachBusListPageTest, AStationOpensWithItsOwnReplyItsHeaderSpinningUntilThen) {
  transport().replyAfter(rowUrl("102"), 3, lineAtStation(2).dump());
  auto page = open({.Showid = "102"});
  // What waiting looks like: the header is marked as opening and spins, but its section has no
  // row, and the sections open before are the same. The plate 苏A-9 belongs to the reply that must
  // not appear.
  const auto expectWaiting = [&](int section, const std::vector<int>& openBefore) {
    EXPECT_TRUE(spinnerOnHeader(*page, section)) << "the spinner on station " << section;
    EXPECT_EQ(page->table()->numberOfRows(section), 0);
    EXPECT_EQ(openSections(*page), openBefore);
    EXPECT_TRUE(header(*page, section)->disclosureButton()->isSelected());
    EXPECT_FALSE(driver.isTextShown("苏A-9"));
  };
  expectWaiting(1, {});
  EXPECT_FALSE(driver.isTextShown("电子站牌")) << "no panel waits empty";
  advance(3);
  ASSERT_EQ(openSections(*page), std::vector<int>{1});
  EXPECT_TRUE(driver.isTextShown("苏A-1"));
  EXPECT_TRUE(spinnersShown().empty());

  // A plate of its own marks this reply, because the default ones are numbered alike for each
  // station and could not be told apart.
  Json elsewhere = lineAtStation(1);
  elsewhere[0]["RealtimeInfoList"][0]["BusName"] = "苏A-9";
  transport().replyAfter(rowUrl(kSharedStation), 3, elsewhere.dump());
  ASSERT_TRUE(driver.tapSectionHeader(2));
  advance(2);
  expectWaiting(2, {1});
  EXPECT_TRUE(driver.isTextShown("苏A-1")) << "the station open before stays as it was";

  // The rider opens another station before that reply comes: the spinner moves.
  transport().replyAfter(rowUrl("101"), 3, lineAtStation(0).dump());
  ASSERT_TRUE(driver.tapSectionHeader(0));
  EXPECT_FALSE(header(*page, 2)->disclosureButton()->isSelected());
  // The abandoned reply for station 200 was 1 second away and comes within these 2 seconds, yet
  // nothing may open from it. The reply for station 101 needs a third second.
  advance(2);
  expectWaiting(0, {1});
  advance(1);
  EXPECT_EQ(openSections(*page), std::vector<int>{0});
  EXPECT_TRUE(driver.isTextShown("暂无来车"));
  EXPECT_TRUE(spinnersShown().empty());

  // Closed while it waits, a station leaves no spinner behind and stays closed.
  transport().replyAfter(rowUrl("102"), 3, lineAtStation(2).dump());
  ASSERT_TRUE(driver.tapSectionHeader(1));
  ASSERT_TRUE(spinnerOnHeader(*page, 1));
  ASSERT_TRUE(driver.tapSectionHeader(1));
  EXPECT_TRUE(spinnersShown().empty());
  // The reply for the station closed meanwhile comes now and must be dropped, so station 0 stays
  // the open one.
  advance(3);
  EXPECT_EQ(openSections(*page), std::vector<int>{0});

  // A time-out is a failure: the row opens with what it has, and the spinner goes.
  transport().replyAfter(rowUrl(kSharedStation), 60, elsewhere.dump());
  ASSERT_TRUE(driver.tapSectionHeader(2));
  advance(EachBusListPage::kRowTimeout);
  EXPECT_EQ(openSections(*page), std::vector<int>{2});
  EXPECT_TRUE(driver.isTextShown("网络连接不畅"));
  EXPECT_TRUE(spinnersShown().empty());
}

// Mended: on a slow network the spinner of a station opened far down a long
// line turned on another station's number once the table had scrolled.
TEST_F(EachBusListPageTest, TheSpinnerFollowsTheWaitingHeaderWhereverTheTableScrollsIt) {
  // Twenty-four stations with the ids 300 to 323 make the list longer than the window. Station 312
  // is section 12.
  Json stations = Json::array();
  for (int index = 0; index < 24; ++index)
    stations.push_back(station(std::to_string(300 + index), "站" + std::to_string(index)));
  const Json longLine =
      Json::array({{{"RouteName", "7路"}, {"SegmentList", Json::array({segment(kUpSegment, "火车站", stations)})}}});
  transport().reply(lineUrl(), longLine.dump());
  auto page = open();
  transport().replyAfter(rowUrl("312"), 4, lineAtStation(2).dump());
  ASSERT_TRUE(driver.tapSectionHeader(12));
  ASSERT_TRUE(spinnerOnHeader(*page, 12));

  // Each drag is followed by 1 second, so 2 of the reply's 4 seconds have passed after the loop
  // and the station is still waiting during the scrolling that follows.
  for (const double by : {-70.0, 50.0}) {
    ASSERT_TRUE(driver.drag({160, 400}, {0, by}));
    advance(1);
    EXPECT_TRUE(spinnerOnHeader(*page, 12)) << "scrolled by " << by;
  }
  // Scrolled out of the list, the header takes its spinner with it.
  page->table()->setContentOffset({0, page->table()->maximumContentOffset().y});
  window->layoutTree();
  EXPECT_TRUE(spinnersShown().empty());
  // Puts header 10 at the top, which brings header 12 back into view two headers below. Its
  // spinner must be there again without a new request.
  page->table()->setContentOffset({0, page->table()->rectForHeader(10).y()});
  window->layoutTree();
  EXPECT_TRUE(spinnerOnHeader(*page, 12));

  advance(2);
  ASSERT_EQ(openSections(*page), std::vector<int>{12});
  EXPECT_TRUE(spinnersShown().empty());
  EXPECT_TRUE(driver.isTextShown("苏A-1"));
  // The opened station's header ends at the top of the table, so its row lies in view below it,
  // wherever the list had been scrolled.
  EXPECT_EQ(header(*page, 12)->frameInWindow().y(), page->table()->frameInWindow().y());
}

TEST_F(EachBusListPageTest, TheFirstVehiclesLoadWaitsUnderTheOverlay) {
  transport().replyAfter(realtimeUrl(kUpSegment), 1, realtime("102", 1, 0).dump());
  const UnmarkedWaits waits(driver);
  // The reply is 1 second away and the test does not advance the clock, so the load waits inside
  // open(). That wait must be marked by the overlay: the unmarked seconds stay 0.
  open();
  EXPECT_EQ(waits.seconds(), 0);
  EXPECT_FALSE(driver.findTag(ProgressHud::kTag)) << "the overlay goes with the reply";
}

// The window draws while the blocking load waits: the line request's own
// overlay stays up over an empty list until the line can be shown with its
// counts, and the station to open is asked for once, after.
TEST_F(EachBusListPageTest, TheLineWaitsForItsCountsUnderItsOneOverlayOverAnEmptyList) {
  transport().replyAfter(lineUrl(), 1, lineReply().dump());
  transport().replyAfter(realtimeUrl(kUpSegment), 2, realtime("102", 1, 0).dump());
  auto page = open({.Showid = "102"});
  // Kept to compare later: the overlay seen during the blocking load must be this very view, not a
  // second one put up after it was taken down.
  const auto overlay = page->view()->viewWithTag(ProgressHud::kTag);
  ASSERT_TRUE(overlay);
  bool looked = false;
  // Set before the clock moves, because the blocking load begins inside the next advance().
  lookWhileHeld([&] {
    looked = true;
    EXPECT_EQ(page->view()->viewWithTag(ProgressHud::kTag), overlay) << "the line request's own overlay";
    EXPECT_EQ(overlaysOn(*page->view()), 1);
    EXPECT_TRUE(driver.isTextShown("请稍后..."));
    EXPECT_EQ(page->table()->numberOfSections(), 0) << "no station before the line can be shown";
    EXPECT_EQ(page->shiftLabel()->text(), "早班：");
    EXPECT_TRUE(transport().requestedUrlsContaining("Query_ByStationID").empty());
  });
  // The line's reply comes after this second and its handling then waits 2 more for the counts, so
  // when advance() returns both have been shown together.
  advance(1);
  // Without this, the checks inside the hook could be skipped unnoticed if no blocking wait took
  // place.
  ASSERT_TRUE(looked);
  EXPECT_EQ(overlaysOn(*page->view()), 0);
  EXPECT_EQ(page->table()->numberOfSections(), 4);
  EXPECT_TRUE(driver.isTextShown("1辆离站")) << "the counts come with the list";
  EXPECT_EQ(page->shiftLabel()->text(), "首班 06:00 末班 71");
  advance(1);
  EXPECT_EQ(openSections(*page), std::vector<int>{1});
  // The station's request goes out once, after the counts: not already with the line's reply and
  // not again when the list is shown.
  EXPECT_EQ(transport().requestedUrlsContaining(rowUrl("102")).size(), 1u);
}

// A direction's counts load under the tab's overlay over the list the rider
// leaves; the other direction is shown whole when they have come.
TEST_F(EachBusListPageTest, ADirectionSwitchWaitsForItsCountsOverTheListItLeaves) {
  auto page = open();
  transport().replyAfter(realtimeUrl(kDownSegment), 2, realtime("201", 0, 1).dump());
  bool looked = false;
  // During the wait the old direction must still be whole: its name, its first station and its
  // departures belong together and change together afterwards.
  lookWhileHeld([&] {
    looked = true;
    EXPECT_EQ(overlaysOn(*page->view()), 1);
    EXPECT_TRUE(driver.isTextShown("请稍后..."));
    EXPECT_EQ(page->UP_down(), "上行");
    EXPECT_EQ(page->infoArray().front().m_strName, "鼓楼");
    EXPECT_EQ(page->shiftLabel()->text(), "首班 06:00 末班 71");
  });
  ASSERT_TRUE(driver.tapText("开往→鼓楼")) << driver.lastError();
  ASSERT_TRUE(looked);
  EXPECT_EQ(overlaysOn(*page->view()), 0);
  EXPECT_EQ(page->infoArray().front().m_strName, "火车站北");
  EXPECT_TRUE(driver.isTextShown("1辆到站"));
}

TEST_F(EachBusListPageTest, LayingTheTableOutAsksTheNetworkForNothing) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  auto page = open({.Showid = "102"});
  transport().clearRecord();
  // Reloading, scrolling and laying out make the table ask for its cells again, so a request made
  // while building a cell would show up here.
  page->table()->reloadData();
  page->table()->setContentOffset({0, 20});
  window->layoutTree();
  EXPECT_TRUE(transport().requests().empty());
  // A tick asks for the counts, then once for the open station.
  advance(5);
  EXPECT_EQ(transport().requestedUrlsContaining("Query_ByRouteID").size(), 1u);
  EXPECT_EQ(transport().requestedUrlsContaining(rowUrl("102")).size(), 1u);
}

TEST_F(EachBusListPageTest, HeadersCountTheVehiclesAtAndLeavingTheirStationWithLastVehicleMarks) {
  struct Case {
    int left;
    int arrived;
    const char* busType;
    std::vector<std::string> texts;
    std::vector<std::string> images;
  };
  // A count of zero is left out as long as the other is not: 2 and 0 give one text and one
  // picture. When both are zero, both texts are shown, so the header still says that the station
  // is reported on.
  const Case cases[] = {
      {2, 0, "0", {"2辆离站"}, {"bus_greed.png"}},
      {0, 1, "2", {"1辆到站"}, {"last_bus_red_1.png"}},
      {0, 0, "0", {"0辆离站", "0辆到站"}, {"bus_greed.png", "bus_red.png"}},
      {1, 3, "1", {"1辆离站", "3辆到站"}, {"last_bus_greed_1.png", "last_bus_greed_1.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.arrived) + "/" + c.busType);
    transport().reply(realtimeUrl(kUpSegment), realtime("102", c.left, c.arrived, c.busType).dump());
    auto page = open();
    auto counted = header(*page, 1);
    ASSERT_TRUE(counted);
    std::vector<std::string> expectedTexts{"新街口", "2"};
    expectedTexts.insert(expectedTexts.end(), c.texts.begin(), c.texts.end());
    expectedTexts.push_back("M102");
    EXPECT_EQ(texts(*counted), expectedTexts);
    EXPECT_EQ(images(*counted), c.images);
    // The reply does not mention the first station, so its header has its name and number and no
    // counts.
    EXPECT_EQ(texts(*header(*page, 0)), (std::vector<std::string>{"鼓楼", "1"}));
    navigation->popViewController(false);
  }
}

TEST_F(EachBusListPageTest, HeaderCountsFollowEachTickAndAnOpenHeaderClosesOnItsTap) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  auto page = open({.Showid = "102"});
  EXPECT_EQ(texts(*header(*page, 1))[2], "1辆离站");
  EXPECT_EQ(header(*page, 1)->disclosureButton()->image(ui::ControlStateSelected).name(), "lv_zhankai2.png");
  EXPECT_TRUE(header(*page, 1)->disclosureButton()->isSelected());
  // Replaces the default answer from the next tick on: one vehicle leaving becomes four at the
  // station, and the station stays open over the change.
  transport().reply(realtimeUrl(kUpSegment), realtime("102", 0, 4).dump());
  advance(5);
  EXPECT_EQ(texts(*header(*page, 1))[2], "4辆到站");
  EXPECT_EQ(openSections(*page), std::vector<int>{1});
  // A reply with no vehicles listed leaves the counts as they are.
  transport().reply(realtimeUrl(kUpSegment), Json{{"IsEnd", "0"}, {"RStaRealTInfoList", Json::array()}}.dump());
  advance(5);
  EXPECT_EQ(texts(*header(*page, 1))[2], "4辆到站");
  ASSERT_TRUE(driver.tapSectionHeader(1));
  EXPECT_TRUE(openSections(*page).empty());
}

TEST_F(EachBusListPageTest, AwayForLongerThanAnIntervalThePageTicksOnceAtItsReturn) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  auto page = open();
  const auto ticks = [this] { return transport().requestedUrlsContaining("Query_ByRouteID").size(); };
  transport().clearRecord();
  navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
  // Six intervals pass while another page covers this one. They are not made up for one by one:
  // the return brings a single tick, and the normal rhythm starts from there.
  advance(30);
  EXPECT_EQ(ticks(), 0u);
  navigation->popViewController(false);
  loop().runDue();
  EXPECT_EQ(ticks(), 1u);
  advance(5);
  EXPECT_EQ(ticks(), 2u);
}

TEST_F(EachBusListPageTest, TheEndOfServiceMarkComesOnlyWithTheBlockingLoad) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  transport().reply(realtimeUrl(kUpSegment), realtime("102", 1, 0, "0", "1").dump());
  auto page = open();
  EXPECT_EQ(page->title(), "7路（当日运营已结束）");
  // The next tick reports that service goes on, but a tick does not touch the title. The mark goes
  // only when a tab change loads the up direction again.
  transport().reply(realtimeUrl(kUpSegment), realtime("102", 1, 0).dump());
  advance(5);
  EXPECT_EQ(page->title(), "7路（当日运营已结束）");
  transport().reply(realtimeUrl(kDownSegment), realtime("201", 1, 0, "0", "1").dump());
  page->directionTapped(*page->downTab());
  EXPECT_EQ(page->title(), "7路（当日运营已结束）");
  page->directionTapped(*page->upTab());
  EXPECT_EQ(page->title(), "7路");
  // A failed load gives no word on the end of service, so the title is shown without the mark that
  // the down direction had before.
  transport().fail(realtimeUrl(kDownSegment));
  page->directionTapped(*page->downTab());
  EXPECT_EQ(page->title(), "7路");
}

TEST_F(EachBusListPageTest, AFailedTickKeepsTheListAndTheOpenStationAndOnlyToasts) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  auto page = open();
  ASSERT_TRUE(driver.tapSectionHeader(2));
  for (int tick = 0; tick < 3; ++tick) {
    transport().fail(realtimeUrl(kUpSegment));
    advance(5);
  }
  transport().reply(realtimeUrl(kUpSegment), "<html>", 500);
  advance(5);
  EXPECT_EQ(openSections(*page), std::vector<int>{2});
  EXPECT_EQ(page->table()->numberOfSections(), 4);
  EXPECT_EQ(texts(*header(*page, 1))[2], "1辆离站");
  // Three refused connections and one server error make four toasts. The text about a missing
  // cache must not come, since a failed tick does not fall back to the stored line.
  EXPECT_EQ(toastCount("网络连接不畅"), 4u);
  EXPECT_EQ(toastCount("暂无缓存数据"), 0u);
}

TEST_F(EachBusListPageTest, ATickReplyForADirectionNoLongerShownIsDropped) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  auto page = open();
  // The tick at 5 seconds asks for the up direction with its reply due at 7. The switch happens in
  // between, so the reply finds the down direction shown and must not overwrite its counts.
  transport().replyAfter(realtimeUrl(kUpSegment), 2, realtime("103", 5, 0).dump());
  advance(5);
  transport().reply(realtimeUrl(kDownSegment), realtime("201", 1, 0).dump());
  page->directionTapped(*page->downTab());
  advance(2);
  ASSERT_EQ(page->realTimeArray().size(), 1u);
  EXPECT_EQ(page->realTimeArray().front().StationID, "201");
}

TEST_F(EachBusListPageTest, AFailedLineRequestShowsTheCachedLineWithoutRefreshOrSaysThereIsNone) {
  transport().fail(lineUrl());
  auto none = open();
  EXPECT_TRUE(driver.toastSeen("网络连接不畅"));
  EXPECT_TRUE(driver.toastSeen("暂无缓存数据"));
  EXPECT_EQ(none->table()->numberOfSections(), 0);
  EXPECT_FALSE(window->viewWithTag(ProgressHud::kTag));
  navigation->popViewController(false);

  // The cache is written as the page itself stores it: the reply's text under the line's key.
  PublicMethod::setObject(Json(lineReply().dump()), "eachList_7");
  transport().clearRecord();
  // Station 202 lies in the down direction alone, so the cached line must be searched as a fresh
  // one would be: three sections, with the third open.
  auto cached = open({.Showid = "202"});
  EXPECT_EQ(cached->table()->numberOfSections(), 3);
  EXPECT_EQ(openSections(*cached), std::vector<int>{2});
  // Without the timer no tick asks for counts, so the cached line stays still until the page is
  // opened again.
  EXPECT_FALSE(cached->refreshTimer().isRunning());
  EXPECT_TRUE(transport().requestedUrlsContaining("Query_ByRouteID").empty());
}

TEST_F(EachBusListPageTest, ALineReplyWithoutDirectionsOrNameSaysTheLineDoesNotExist) {
  // Four ways of having no usable line: an empty list, no segments in it, no name, and no segment
  // list at all.
  const Json replies[] = {Json::array(), Json::array({{{"RouteName", "7路"}, {"SegmentList", Json::array()}}}),
                          Json::array({{{"SegmentList", Json::array({upSegment()})}}}),
                          Json::array({{{"RouteName", "7路"}}})};
  for (const Json& reply : replies) {
    SCOPED_TRACE(reply.dump());
    transport().reply(lineUrl(), reply.dump());
    transport().clearRecord();
    const std::size_t before = toastCount("该公交路线不存在");
    auto page = open();
    EXPECT_EQ(toastCount("该公交路线不存在"), before + 1);
    EXPECT_EQ(page->table()->numberOfSections(), 0);
    EXPECT_FALSE(page->refreshTimer().isRunning());
    EXPECT_FALSE(window->viewWithTag(ProgressHud::kTag));
    // With no line loaded, the tab and the share item have nothing to work on; both are used here
    // to show that they return without harm.
    page->directionTapped(*page->downTab());
    page->radialMenuDidSelectIndex(*page->menu(), EachBusListPage::kShare);
    navigation->popViewController(false);
  }
}

TEST_F(EachBusListPageTest, APoppedPageIsLetGoWithItsTimer) {
  std::weak_ptr<EachBusListPage> gone;
  {
    auto page = open();
    ASSERT_TRUE(page->refreshTimer().isRunning());
    // The weak pointer outlives the block, where the test's own reference ends and the pop drops
    // the stack's. A timer that owned its page would keep it alive.
    gone = page;
    navigation->popViewController(false);
  }
  loop().runDue();
  EXPECT_TRUE(gone.expired());
  transport().clearRecord();
  advance(60);
  EXPECT_TRUE(transport().requestedUrlsContaining("Query_ByRouteID").empty());
}

TEST_F(EachBusListPageTest, TheFavouriteMarkToggledTwiceReturnsToWhereItWas) {
  // Opened on the down direction, so the stored favourite shows that the segment on screen is
  // saved and not simply the first one.
  auto page = open({.SegmentID = kDownSegment});
  const auto& star = page->menu()->menuItems()[EachBusListPage::kFavourite]->contentImageView();
  const std::string before = star->image().name();
  page->radialMenuDidSelectIndex(*page->menu(), EachBusListPage::kFavourite);
  ASSERT_TRUE(FavouritesAndHistories::isFavouriteRoute(kRoute));
  const auto saved = FavouritesAndHistories::getFavouriteRouteStation();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved.front().SegmentID, kDownSegment);
  EXPECT_TRUE(driver.toastSeen("收藏成功"));
  EXPECT_NE(star->image().name(), before);
  page->radialMenuDidSelectIndex(*page->menu(), EachBusListPage::kFavourite);
  EXPECT_FALSE(FavouritesAndHistories::isFavouriteRoute(kRoute));
  EXPECT_TRUE(driver.toastSeen("取消收藏成功"));
  EXPECT_EQ(star->image().name(), before);
}

TEST_F(EachBusListPageTest, TheMenuOpensTheMapTimetableNoticesAndFeedbackOfThisLine) {
  auto page = open({.SegmentID = kDownSegment});
  page->radialMenuDidSelectIndex(*page->menu(), EachBusListPage::kMap);
  auto map = std::get<EachBusMapPageLink>(topOpened()->link);
  EXPECT_EQ(map.RouteID, kRoute);
  EXPECT_EQ(map.DownUp, "下行");
  EXPECT_EQ(map.title, "7路");
  // Both directions go to the map whichever is shown; DownUp says which one to start with.
  EXPECT_EQ(map.UpInfoDict, SegmentRecord::from(upSegment()));
  EXPECT_EQ(map.DowmInfoDict, SegmentRecord::from(downSegment()));
  // topOpened() looks at the top of the stack, so each opened page is popped before the next menu
  // item is tried.
  navigation->popViewController(false);
  page->radialMenuDidSelectIndex(*page->menu(), EachBusListPage::kTimetable);
  EXPECT_EQ(std::get<RouteSchedulePageLink>(topOpened()->link),
            (RouteSchedulePageLink{.title = "7路", .RouteID = kRoute}));
  navigation->popViewController(false);
  page->radialMenuDidSelectIndex(*page->menu(), EachBusListPage::kNotices);
  EXPECT_EQ(std::get<ZiXunXinXiLink>(topOpened()->link), (ZiXunXinXiLink{.RouteID = kRoute, .StationID = ""}));
  navigation->popViewController(false);
  page->radialMenuDidSelectIndex(*page->menu(), EachBusListPage::kFeedback);
  EXPECT_EQ(std::get<TravellingRouteTableViewLink>(topOpened()->link).Text, "#对7路车的意见#:");
}

TEST_F(EachBusListPageTest, ThePanelsStationPageRefreshAndNearbyActOnItsOwnStation) {
  auto page = open({.Showid = "102"});
  // Another page's panel wrote the shared value last.
  PublicMethod::setObject(Json("别处||999"), SubCateViewController::kStationKey);
  auto panel = page->panel();
  ASSERT_TRUE(panel);
  transport().clearRecord();
  panel->subCateBtnAction(*panel->button(SubCateViewController::kRefresh));
  EXPECT_FALSE(transport().requestedUrlsContaining(rowUrl("102")).empty());
  EXPECT_TRUE(transport().requestedUrlsContaining("999").empty());
  // The panel is fetched from the page again, since the refresh before it may have put another one
  // in its place.
  page->panel()->subCateBtnAction(*page->panel()->button(SubCateViewController::kStationPage));
  EXPECT_EQ(std::get<EveryBusInZhanDianPageLink>(topOpened()->link),
            (EveryBusInZhanDianPageLink{.StationID = "102", .title = "新街口"}));
  navigation->popViewController(false);
  page->panel()->subCateBtnAction(*page->panel()->button(SubCateViewController::kNearby));
  const auto nearby = std::get<NearByBuildingPageLink>(topOpened()->link);
  ASSERT_TRUE(nearby.ShowStation);
  EXPECT_EQ(nearby.ShowStation->raw, station("102", "新街口")) << "the station entry as the line's list gave it";
}

TEST_F(EachBusListPageTest, ThePanelsFavouriteAndReminderButtonsFollowTheStore) {
  FavouritesAndHistories::saveFavouriteRouteStation(kRoute, "7路", kUpSegment, "火车站", "102", "新街口");
  // Favourite and alert are stored before the page opens, so the red pictures must come from the
  // panel's first build. The later steps then check that it follows changes.
  ArrivalAlertRecord{.RouteID = kRoute, .StationID = "102"}.store();
  auto page = open({.Showid = "102"});
  auto panel = page->panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->button(SubCateViewController::kFavourite)->backgroundImage().name(), "gj_info_btn2_red.png");
  EXPECT_EQ(panel->button(SubCateViewController::kReminder)->backgroundImage().name(), "gj_info_btn4_red.png");
  panel->subCateBtnAction(*panel->button(SubCateViewController::kFavourite));
  EXPECT_FALSE(FavouritesAndHistories::isFavouriteRouteStation(kRoute, kUpSegment, "102"));
  EXPECT_EQ(panel->button(SubCateViewController::kFavourite)->backgroundImage().name(), "gj_info_btn2.png");
  EXPECT_TRUE(driver.toastSeen("取消收藏成功"));
  // Clearing the store does not reach the panel by itself in this test; arriveAlertChanged() makes
  // it read the alert again.
  ArrivalAlertRecord::clear();
  panel->arriveAlertChanged();
  EXPECT_EQ(panel->button(SubCateViewController::kReminder)->backgroundImage().name(), "gj_info_btn4.png");
}

TEST_F(EachBusListPageTest, ThePanelAfterEachTickShowsWhatAPanelBuiltAfreshShows) {
  PublicMethod::setSetData("RefreshInterval", Json(5));
  auto page = open({.Showid = "102"});
  ASSERT_TRUE(page->panel());
  // One action before each tick, so a panel that is updated in place meets a change of vehicles
  // together with a change of favourite or alert. The first tick changes nothing.
  const std::function<void()> betweenTicks[] = {
      [] {},
      [] { FavouritesAndHistories::saveFavouriteRouteStation(kRoute, "7路", kUpSegment, "火车站", "102", "新街口"); },
      [] { ArrivalAlertRecord{.RouteID = kRoute, .StationID = "102"}.store(); },
      [] { FavouritesAndHistories::deleteFavouriteRouteStation(kRoute, kUpSegment, "102"); },
      [] { ArrivalAlertRecord::clear(); }};
  const int vehiclesAtTicks[] = {2, 2, 1, 0, 2};
  for (std::size_t tick = 0; tick < std::size(vehiclesAtTicks); ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    Json row = lineAtStation(vehiclesAtTicks[tick]);
    // The number of vehicles stays at two and only a plate changes, so an update that compared
    // nothing but the count would leave the old plate on screen.
    if (tick == 1) row[0]["RealtimeInfoList"][0]["BusName"] = "苏A-9";
    transport().reply(serviceUrl("Query_ByStationID/?RouteID=7*"), row.dump());
    betweenTicks[tick]();
    advance(5);
    auto panel = page->panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->carArray().size(), static_cast<std::size_t>(vehiclesAtTicks[tick]));
    // Built from the same station, delegate, line and vehicles as the panel on screen. Whatever
    // the earlier ticks left behind in the old one, such as a hidden button or an old picture,
    // shows as a difference from this one.
    auto fresh = std::make_shared<SubCateViewController>(
        panel->station(), std::weak_ptr<SubCateViewControllerDelegate>(page), kRoute, panel->carArray(), "暂无来车");
    EXPECT_EQ(shownChildren(*panel->view()), shownChildren(*fresh->view()));
    EXPECT_EQ(panel->view()->frame(), fresh->view()->frame());
    EXPECT_EQ(page->table()->rectForRow({1, 0}).height(), fresh->view()->frame().height());
  }
}

TEST_F(EachBusListPageTest, APhotoButtonShowsThatVehiclesPhotoOrTheNoPhotoPicture) {
  transport().reply(rowUrl(kSharedStation), lineAtStation(2).dump());
  auto page = open({.Showid = kSharedStation});
  auto panel = page->panel();
  ASSERT_TRUE(panel);
  for (const char* body : {R"(\"\")", ""}) {
    SCOPED_TRACE(body);
    transport().reply(serviceUrl("Query_GetPic/?RouteID=7&Segmentid=71&StaionId=200&Busid=B1"), body, 200,
                      "text/plain");
    auto second =
        std::dynamic_pointer_cast<ui::Button>(panel->view()->viewWithTag(SubCateViewController::kSecondPhoto));
    // The overlay and its spinner appear within the tap itself; the reply is handled by runDue()
    // below, which must take the spinner away.
    panel->toImageAction(*second);
    auto overlay = page->photoOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->viewWithTag(VehiclePhotoOverlay::kSpinnerTag));
    loop().runDue();
    EXPECT_FALSE(overlay->viewWithTag(VehiclePhotoOverlay::kSpinnerTag));
    EXPECT_FALSE(overlay->noteLabel()->isHidden());
    EXPECT_EQ(overlay->imageView()->image().name(), "noImage3.png");
  }
  transport().reply(serviceUrl("Query_GetPic/*"), R"(\"http:\/\/photos.example\/B0.png\")", 200, "text/plain");
  transport().clearRecord();
  // Tag 1001 is the first of two vehicles, whose id is B0, while the cases above used the second
  // and its B1: the button decides which vehicle is asked about.
  panel->toImageAction(*std::dynamic_pointer_cast<ui::Button>(panel->view()->viewWithTag(1001)));
  loop().runDue();
  EXPECT_FALSE(transport().requestedUrlsContaining("http://photos.example/B0.png").empty());
  EXPECT_FALSE(transport().requestedUrlsContaining("Busid=B0").empty());
  transport().fail(serviceUrl("Query_GetPic/*"));
  panel->toImageAction(*std::dynamic_pointer_cast<ui::Button>(panel->view()->viewWithTag(1001)));
  loop().runDue();
  // A failed request does not prove that there is no photo, so the note stays hidden, but the
  // spinner must still go.
  EXPECT_TRUE(page->photoOverlay()->noteLabel()->isHidden());
  EXPECT_FALSE(page->photoOverlay()->viewWithTag(VehiclePhotoOverlay::kSpinnerTag));
}

TEST_F(EachBusListPageTest, EveryIdReachesItsUrlThroughTheSingleValueEscape) {
  const std::string routeId = "7&x=1#";
  // Only the line request needs a rule of its own. The escaped id still begins with 7, so the
  // fixture's rules that end in * answer the other two requests.
  transport().reply(lineUrl("7%26x%3D1%23"), lineReply().dump());
  auto page = open({.Showid = "102", .RouteID = routeId});
  EXPECT_FALSE(transport().requestedUrlsContaining("Require_RouteStatData/?RouteID=7%26x%3D1%23").empty());
  EXPECT_FALSE(transport().requestedUrlsContaining("Query_ByRouteID/?RouteID=7%26x%3D1%23&Segmentid=71").empty());
  EXPECT_FALSE(transport().requestedUrlsContaining("Query_ByStationID/?RouteID=7%26x%3D1%23&StationID=102").empty());
  // Escaped, the id reads 7%26x%3D1%23. A raw "x=1" in any address would mean that the & had split
  // the id into a second parameter.
  for (const auto& url : transport().requestedUrls()) EXPECT_EQ(url.find("x=1"), std::string::npos) << url;
}

TEST_F(EachBusListPageTest, TheRegistryOpensTheLinePageFromItsLink) {
  PageRegistry::resetShared();
  PageCatalogue::registerAll(PageRegistry::shared());
  PageRegistry::shared().push(EachBusListPageLink{.Showid = "102", .title = "7路", .RouteID = kRoute}, navigation.get(),
                              false);
  loop().runDue();
  auto page = std::dynamic_pointer_cast<EachBusListPage>(navigation->topViewController());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->routeID(), kRoute);
  EXPECT_EQ(openSections(*page), std::vector<int>{1});
}

}  // namespace
