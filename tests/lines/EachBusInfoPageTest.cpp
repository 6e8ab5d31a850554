/*
 * Checks the page that shows one vehicle on a map with its marker, its refresh time and a panel of
 * texts. open() makes the page from its link, sets the device clock, pushes it and runs the loop,
 * so a reply due at once is already shown when it returns; delayed replies come with advance().
 * The tests follow three things that a refresh can change separately: the marker, the time bar and
 * the panel. A good reply sets them, a vehicle without a position leaves the marker alone, and a
 * failure leaves the three as they were. The last known position, the toasts and the device clock
 * are shared state outside the page.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "DemoPoiObject.h"
#include "EachBusInfo.h"
#include "LinesFixture.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "mapkit/AnnotationView.h"
#include "ui/Application.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TextLayout.h"

namespace {

// 2026-05-06 21:30:05 UTC, which is 05:30:05 the next day in Beijing.
constexpr long long kRefreshMoment = 1778103005;
// The plate "苏A 80412" with its space as %20; open() uses the same plate by default, so this rule
// answers it.
constexpr const char* kBusStateUrl = "http://bus.test/BusService/Require_BusState/?Busname=%E8%8B%8FA%2080412";

// Both parameters are Json rather than a number and a text, so that a test can also send 0, "0" or
// null in their place. NextShiftInfo is null and Rundirtion a number, which the panel must turn
// into "暂无信息" and "下一站：7".
Json vehicleState(const Json& longitude = 118.7912, const Json& routeName = "34路") {
  return {{"Busid", 80412},           {"Longitude", longitude},
          {"Latitude", 32.0417},      {"BusName", "苏A 80412"},
          {"Routename", routeName},   {"CurrShiftInfo", "05:20 从鼓楼开往火车站"},
          {"NextShiftInfo", nullptr}, {"OnoffworkInfo", "上班05:20 下班21:40"},
          {"Rundirtion", 7}};
}

// The machine's zone set to one far from Beijing for the test's length.
class OtherTimeZone {
 public:
  OtherTimeZone() {
    // An optional keeps an unset TZ apart from one set to an empty text, so the destructor can
    // restore either state exactly.
    if (const char* zone = std::getenv("TZ")) saved_ = zone;
    setenv("TZ", "America/Los_Angeles", 1);
    // The C library takes over a changed TZ for local time only when the zone is read again, so
    // tzset() follows the change here and in the destructor.
    tzset();
  }
  ~OtherTimeZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  // A copy would restore the zone a second time, possibly after someone else had changed it.
  OtherTimeZone(const OtherTimeZone&) = delete;
  OtherTimeZone& operator=(const OtherTimeZone&) = delete;

 private:
  std::optional<std::string> saved_;
};

class EachBusInfoPageTest : public LinesFixture {
 protected:
  EachBusInfoPageTest() {
    ui::Application::shared().launch(nullptr);
    PageRegistry::resetShared();
    PageCatalogue::registerAll(PageRegistry::shared());
    home = std::make_shared<ui::ViewController>();
    navigation = std::make_shared<ui::NavigationController>(home);
    // Two controllers lie under the page, so the back test can tell a return to the first from a
    // return by one step.
    navigation->pushViewController(std::make_shared<ui::ViewController>(), false);  // the query home
    window->setRootViewController(navigation);
  }
  ~EachBusInfoPageTest() override { PageRegistry::resetShared(); }

  std::shared_ptr<EachBusInfo> open(const std::string& vehicle = "苏A 80412") {
    auto page = std::dynamic_pointer_cast<EachBusInfo>(
        PageRegistry::shared().make(EachBusInfoLink{.title = "车辆查询", .idString = vehicle}));
    // The clock is set before the push, so the time stamped on a reply answered inside runDue() is
    // kRefreshMoment.
    setDeviceClock(std::chrono::system_clock::time_point(std::chrono::seconds(kRefreshMoment)));
    navigation->pushViewController(page, false);
    loop().runDue();
    return page;
  }

  // The texts come in the order of the panel's subviews, which lets tests read a line by index: 0
  // is the vehicle and 3 the line.
  static std::vector<std::string> panelTexts(const EachBusInfo& page) {
    std::vector<std::string> texts;
    for (const auto& view : page.panel()->subviews()) {
      if (auto label = std::dynamic_pointer_cast<ui::Label>(view)) texts.push_back(label->text());
    }
    return texts;
  }
  static void expectAt(const mapkit::Annotation& marker, double latitude, double longitude) {
    EXPECT_DOUBLE_EQ(marker.coordinate().latitude, latitude);
    EXPECT_DOUBLE_EQ(marker.coordinate().longitude, longitude);
  }
  std::size_t stateRequests() { return transport().requestedUrlsContaining("Require_BusState").size(); }

  std::shared_ptr<ui::ViewController> home;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(EachBusInfoPageTest, APositionedVehicleIsMarkedWithItsLineAndDescribedInThePanel) {
  // At this moment Los Angeles reads 14:30:05, so the expected 05:30:05 can come only from Beijing
  // time and not from the machine's zone.
  OtherTimeZone losAngeles;
  transport().reply(kBusStateUrl, vehicleState().dump());
  auto page = open();
  EXPECT_EQ(stateRequests(), 1u);
  EXPECT_EQ(page->title(), "车辆查询");

  auto marker = page->currentMarker();
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->title(), "34路");
  EXPECT_EQ(marker->subtitle(), "");
  expectAt(*marker, 32.0417, 118.7912);
  EXPECT_EQ(page->mapView()->annotations().size(), 1u);
  EXPECT_EQ(page->mapView()->selectedAnnotation(), marker);
  // Asserted first because the next line dereferences the view: a marker the map has no view for
  // would otherwise end the run.
  ASSERT_TRUE(page->mapView()->viewForAnnotation(*marker));
  EXPECT_EQ(page->mapView()->viewForAnnotation(*marker)->image().name(), "carNow");
  EXPECT_NEAR(page->mapView()->centerCoordinate().latitude, 32.0417, 1e-6);
  EXPECT_NEAR(page->mapView()->centerCoordinate().longitude, 118.7912, 1e-6);
  // Close enough to see the streets the vehicle runs on.
  EXPECT_EQ(page->mapView()->zoomLevel(), 14);

  EXPECT_EQ(page->timeBar()->text(), "   刷新时间:05:30:05");
  EXPECT_EQ(panelTexts(*page),
            (std::vector<std::string>{"车辆:苏A 80412", "当前班次:05:20 从鼓楼开往火车站", "暂无信息", "线路:34路",
                                      "工作时间:上班05:20 下班21:40", "下一站：7"}));
  EXPECT_FALSE(driver.toastSeen("暂无车辆信息"));
}

// The service's long shift texts are shown whole, each on its one line
// within the panel, none over another.
TEST_F(EachBusInfoPageTest, EveryPanelLineShowsItsWholeTextOnOneLine) {
  Json state = vehicleState();
  state["CurrShiftInfo"] = "07:55 从西和平公园开往东风路望江街口";
  state["NextShiftInfo"] = "08:35 从西和平公园发车";
  state["OnoffworkInfo"] = "上班05:55 下班21:06";
  state["Rundirtion"] = "开往东风路望江街口";
  transport().reply(kBusStateUrl, state.dump());
  auto page = open();
  std::vector<ui::Rect> placed;
  for (const auto& view : page->panel()->subviews()) {
    auto label = std::dynamic_pointer_cast<ui::Label>(view);
    ASSERT_TRUE(label);
    SCOPED_TRACE(label->text());
    // The text is measured in the label's own style as one clipped line, so wrapping or shortening
    // cannot hide that it is too wide. The style is the effective one, so a font that was shrunk
    // to fit counts at its shrunk size, which may not fall below 9.
    ui::TextStyle oneLine = label->effectiveStyle();
    oneLine.numberOfLines = 1;
    oneLine.lineBreak = ui::LineBreakMode::Clip;
    const ui::Size text = ui::TextLayout::measure(label->text(), oneLine, {0, 0});
    EXPECT_LE(text.width, label->frame().width());
    EXPECT_LE(text.height, label->frame().height() + 1);
    EXPECT_GE(oneLine.font.size, 9);
    const ui::Rect frame = label->frame();
    const ui::Rect panel = page->panel()->bounds();
    EXPECT_TRUE(frame.minX() >= 0 && frame.minY() >= 0 && frame.maxX() <= panel.maxX() && frame.maxY() <= panel.maxY());
    // Comparing with the labels placed before covers each pair once: the sixth label is checked
    // against five others.
    for (const ui::Rect& other : placed) EXPECT_FALSE(other.intersects(label->frame()));
    placed.push_back(label->frame());
  }
  // Fails if the panel has fewer labels, in which case the checks in the loop would have passed
  // over less than the whole panel.
  EXPECT_EQ(placed.size(), 6u);
}

TEST_F(EachBusInfoPageTest, MyPositionStandsAtTheLastKnownPositionAndIsNotDrawnWhenNoneIsKnown) {
  // The delay of one second leaves time to look at the page before its vehicle arrives. The same
  // rule answers both pages opened in this test.
  transport().replyAfter(kBusStateUrl, 1, vehicleState().dump());
  auto unknown = open();
  EXPECT_FALSE(unknown->currentMarker());
  EXPECT_TRUE(unknown->mapView()->annotations().empty());
  navigation->popViewController(false);

  // Set after the first page has been checked and popped, so the only difference for the second
  // page is that a position is known.
  DemoPoiObject::sharedDemoPoiObject().setNowlocation({32.05, 118.77});
  auto known = open();
  auto mine = known->currentMarker();
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->subtitle(), "我的位置");
  EXPECT_EQ(mine->title(), "");
  expectAt(*mine, 32.05, 118.77);
  EXPECT_EQ(known->mapView()->selectedAnnotation(), mine);
  ASSERT_TRUE(known->mapView()->viewForAnnotation(*mine));
  EXPECT_EQ(known->mapView()->viewForAnnotation(*mine)->image().name(), "icon_position.png");

  // The vehicle's marker takes its place.
  advance(1);
  ASSERT_TRUE(known->currentMarker());
  EXPECT_EQ(known->currentMarker()->title(), "34路");
  // The count stays at one: the vehicle's marker replaces the position marker and is not added
  // beside it.
  EXPECT_EQ(known->mapView()->annotations().size(), 1u);
}

TEST_F(EachBusInfoPageTest, AVehicleWithoutPositionKeepsTheMarkerButStillFillsThePanelAndTime) {
  struct Case {
    const char* name;
    Json state;
  };
  // Without the key the longitude is absent, which is tested apart from a null one; the four cases
  // must end alike.
  Json absent = vehicleState();
  absent.erase("Longitude");
  const Case cases[] = {
      {"zero", vehicleState(0)}, {"zero text", vehicleState("0")}, {"null", vehicleState(nullptr)}, {"absent", absent}};
  DemoPoiObject::sharedDemoPoiObject().setNowlocation({32.05, 118.77});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transport().reply(kBusStateUrl, c.state.dump());
    // One toast more is expected for each case, and earlier cases have left theirs in the list.
    const std::size_t toastsBefore = ui::Application::shared().toasts().size();
    auto page = open();
    ASSERT_EQ(ui::Application::shared().toasts().size(), toastsBefore + 1);
    EXPECT_EQ(ui::Application::shared().toasts().back().text, "暂无车辆信息");
    ASSERT_TRUE(page->currentMarker());
    EXPECT_EQ(page->currentMarker()->subtitle(), "我的位置");
    EXPECT_EQ(page->timeBar()->text(), "   刷新时间:05:30:05");
    EXPECT_EQ(panelTexts(*page).size(), 6u);
    // Popping lets the next case start from a new page with its own position marker, so no marker
    // is carried over from this one.
    navigation->popViewController(false);
  }
}

TEST_F(EachBusInfoPageTest, ANullLineNameTitlesTheMarkerWithoutAndShowsNoCaption) {
  // The one null is shown in two ways: the marker's title becomes "暂无", while the panel's fourth
  // line reads "暂无信息" without the caption "线路:".
  transport().reply(kBusStateUrl, vehicleState(118.79, nullptr).dump());
  auto page = open();
  ASSERT_TRUE(page->currentMarker());
  EXPECT_EQ(page->currentMarker()->title(), "暂无");
  EXPECT_EQ(panelTexts(*page)[3], "暂无信息");
}

TEST_F(EachBusInfoPageTest, UnknownVehiclesAndFailuresLeaveWhatThePageShows) {
  struct Case {
    const char* name;
    bool fails;
    double delay;
    std::string body;
    int status;
    const char* toast;
  };
  // Only an object the service sent without a vehicle means "no information";
  // anything that is not the operation's reply is a failure.
  const Case cases[] = {{"empty object", false, 0, "{}", 200, "暂无信息"},
                        {"no Busid", false, 0, R"({"BusName":"苏A 80412","Longitude":118.1})", 200, "暂无信息"},
                        {"list", false, 0, "[]", 200, "网络连接不畅"},
                        {"garbage", false, 0, "Service Unavailable", 200, "网络连接不畅"},
                        {"server error", false, 0, vehicleState(118.5).dump(), 500, "网络连接不畅"},
                        {"time-out", false, 21, vehicleState(118.5).dump(), 200, "网络连接不畅"},
                        {"no connection", true, 0, "", 200, "网络连接不畅"}};
  // On the first refresh the bar and the panel stay blank.
  transport().reply(kBusStateUrl, "{}");
  auto first = open();
  EXPECT_TRUE(driver.toastSeen("暂无信息"));
  EXPECT_EQ(first->timeBar()->text(), "");
  EXPECT_TRUE(panelTexts(*first).empty());
  navigation->popViewController(false);

  transport().reply(kBusStateUrl, vehicleState().dump());
  auto page = open();
  const auto panelBefore = panelTexts(*page);
  const auto markerBefore = page->currentMarker();
  ASSERT_EQ(page->timeBar()->text(), "   刷新时间:05:30:05");
  // The clock moves on by a minute, so a failure that stamped the bar anyway would show 05:31:05
  // instead of 05:30:05.
  setDeviceClock(std::chrono::system_clock::time_point(std::chrono::seconds(kRefreshMoment + 60)));

  // The server error and the time-out carry a complete vehicle at longitude 118.5. Were either
  // accepted, the marker would leave 118.7912, so the coordinate check catches it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transport().clearRules();
    if (c.fails) {
      transport().fail(kBusStateUrl);
    } else if (c.delay > 0) {
      transport().replyAfter(kBusStateUrl, c.delay, c.body, c.status);
    } else {
      transport().reply(kBusStateUrl, c.body, c.status);
    }
    ASSERT_TRUE(driver.tapAt(page->refreshButton()->frameInWindow().center()));
    // Moves 21 seconds on for the time-out and 0 for the other cases.
    advance(c.delay);
    EXPECT_EQ(ui::Application::shared().toasts().back().text, c.toast);
    EXPECT_EQ(page->timeBar()->text(), "   刷新时间:05:30:05");
    EXPECT_EQ(panelTexts(*page), panelBefore);
    // Compares the pointers, so replacing the marker with an equal one would also fail; the next
    // line then checks that the kept marker was not moved.
    EXPECT_EQ(page->currentMarker(), markerBefore);
    expectAt(*page->currentMarker(), 32.0417, 118.7912);
  }
}

TEST_F(EachBusInfoPageTest, TheRefreshTimeIsTheTimeTheServicesReplyCarries) {
  transport().setReplyDate("Thu, 07 May 2026 02:00:05 GMT");  // 10:00:05 in Beijing
  transport().reply(kBusStateUrl, vehicleState().dump());
  auto page = open();
  EXPECT_EQ(page->timeBar()->text(), "   刷新时间:10:00:05");

  // A minute later a reply whose Date cannot be read: the service's clock runs on as it was.
  setDeviceClock(std::chrono::system_clock::time_point(std::chrono::seconds(kRefreshMoment + 60)));
  // Without "GMT" the text is no valid HTTP date. Had it been read as UTC all the same, the bar
  // would show 04:00:05.
  transport().setReplyDate("Thu, 07 May 2026 20:00:05");
  ASSERT_TRUE(driver.tapAt(page->refreshButton()->frameInWindow().center()));
  loop().runDue();
  // The first reply put the service's clock at 10:00:05 while the device stood at kRefreshMoment.
  // The device is now 60 seconds further, so the same difference gives 10:01:05.
  EXPECT_EQ(page->timeBar()->text(), "   刷新时间:10:01:05");
}

TEST_F(EachBusInfoPageTest, OverlappingRefreshesShowTheReplyThatCameLast) {
  transport().reply(kBusStateUrl, vehicleState().dump());
  auto page = open();
  Json slow = vehicleState(118.70);
  slow["BusName"] = "慢";
  Json quick = vehicleState(118.80);
  quick["BusName"] = "快";
  // A request keeps the rule it was sent under: clearing the rules between the two calls gives the
  // first a reply after 2 seconds and the second one after 1.
  transport().clearRules();
  transport().replyAfter(kBusStateUrl, 2, slow.dump());
  page->ShuaXinShijan();
  transport().clearRules();
  transport().replyAfter(kBusStateUrl, 1, quick.dump());
  page->ShuaXinShijan();
  // One request from open() and one from each call: a refresh under way does not hold back the
  // next.
  EXPECT_EQ(stateRequests(), 3u);

  advance(1);
  EXPECT_EQ(panelTexts(*page)[0], "车辆:快");
  advance(1);
  EXPECT_EQ(panelTexts(*page)[0], "车辆:慢");
  // The order of arrival decides and not the order of asking: the slow reply was asked for first
  // but comes last, so its 118.70 replaces 118.80.
  expectAt(*page->currentMarker(), 32.0417, 118.70);
  EXPECT_EQ(page->mapView()->annotations().size(), 1u);
}

TEST_F(EachBusInfoPageTest, ZoomButtonsStepTheMapAndBackGoesHome) {
  transport().reply(kBusStateUrl, vehicleState().dump());
  auto page = open();
  for (int tap = 0; tap < 2; ++tap) page->ZoomIn();
  // From level 14, where the page opens, two steps in give 16 and the step out gives 15.
  EXPECT_EQ(page->mapView()->zoomLevel(), EachBusInfo::kInitialZoomLevel + 2);
  page->ZoomOut();
  EXPECT_EQ(page->mapView()->zoomLevel(), EachBusInfo::kInitialZoomLevel + 1);

  EXPECT_FALSE(page->navigationItem().rightBarButtonItem());
  auto back = std::dynamic_pointer_cast<ui::Button>(page->navigationItem().leftBarButtonItem()->customView());
  ASSERT_TRUE(back);
  back->sendActions(ui::ControlEvent::TouchUpInside);
  loop().runDue();
  // Back passes over the query home, which lies between, and goes to the first controller of the
  // stack.
  EXPECT_EQ(navigation->topViewController(), home);
}

TEST_F(EachBusInfoPageTest, AReplyArrivingAfterThePageIsGoneReachesNothing) {
  transport().replyAfter(kBusStateUrl, 3, vehicleState().dump());
  // The block ends the test's own pointer and the pop ends the stack's, so anything still holding
  // the page keeps the weak pointer from expiring.
  std::weak_ptr<EachBusInfo> weak;
  {
    auto page = open();
    weak = page;
    navigation->popViewController(false);
  }
  loop().runDue();
  // The reply is still 3 seconds away here, so the waiting request must not own the page.
  EXPECT_TRUE(weak.expired());
  const std::size_t toastsBefore = ui::Application::shared().toasts().size();
  advance(3);
  EXPECT_EQ(ui::Application::shared().toasts().size(), toastsBefore);
}

}  // namespace
