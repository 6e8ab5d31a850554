/*
 * Opens the map page of one bus line through its link and checks the marks, overlays, requests and
 * toasts that follow. A fake transport gives the answers and the run loop is advanced by hand, so
 * every wait is exact. A test sets the answer for a direction's vehicle URL, opens the page, then
 * advances the loop; the answer comes first because the page sends a request as soon as it is
 * shown. Stations and vehicles share the map's annotation list and are told apart by their marks.
 * The page registry and the application are shared by the whole process, so the registry is reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BusLineAnnotation.h"
#include "EachBusMapPage.h"
#include "LinesFixture.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "RunLoop.h"
#include "mapkit/AnnotationView.h"
#include "mapkit/CityMapStore.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/Sight.h"

namespace {

// The default route id goes into both the opening link and the expected vehicle URL, so the two
// agree unless a test passes its own.
constexpr const char* kRoute = "34";

Json stationOf(const std::string& id, const std::string& name, double longitude, double latitude) {
  return {{"StationID", id}, {"StationName", name}, {"StationPostion", {{"Longitude", longitude}, {"Latitude", latitude}}}};
}

// A direction without a map line id: A, B, C, whose ids do not fit an integer.
Json upDirection() {
  // Either of the first two ids would show a conversion to a number: "0012" would come back as 12,
  // and 98765432101 is beyond a 32-bit integer.
  return {{"SegmentID", "1"},
          {"SegmentName", "开往火车站"},
          {"Baidumapid", ""},
          {"StationList",
           {stationOf("0012", "鼓楼", 118.78, 32.06), stationOf("98765432101", "新街口", 118.79, 32.05),
            stationOf("300", "火车站", 118.80, 32.09)}}};
}

// Runs back over the two end stations only, so its ids, 300 then 0012, cannot be mistaken for the
// three of the up direction.
Json downDirection() {
  return {{"SegmentID", "2"},
          {"SegmentName", "开往鼓楼"},
          {"Baidumapid", ""},
          {"StationList", {stationOf("300", "火车站", 118.80, 32.09), stationOf("0012", "鼓楼", 118.78, 32.06)}}};
}

// Every vehicle stands at the same point; only the number in its name, 车0 up to count - 1, tells
// them apart. A count of zero is a good answer with no vehicles in it, not a failure.
Json vehicles(int count) {
  // Made an array from the start, so that a count of zero still gives a list.
  Json list = Json::array();
  for (int i = 0; i < count; ++i) {
    list.push_back({{"BusName", "车" + std::to_string(i)},
                    {"NextStaInfo", "新街口"},
                    {"BusPostion", {{"Longitude", 118.785}, {"Latitude", 32.055}}}});
  }
  return {{"StalineCon", nullptr}, {"BusPosList", list}};
}

// A page opened by link: it remembers what it was opened with.
class OpenedPage : public ui::ViewController {
 public:
  // Inside the parentheses the name means the parameter, outside them the member.
  explicit OpenedPage(PageLink link) : link(std::move(link)) {}
  PageLink link;
};

// Holds a navigation stack with an empty page at its root; the map page is pushed on top, so it
// can be popped and opened again within one test.
class EachBusMapPageTest : public LinesFixture {
 protected:
  EachBusMapPageTest() {
    ui::Application::shared().launch(nullptr);
    // Cleared before anything is registered, so no factory of an earlier test is left among these.
    PageRegistry::resetShared();
    PageCatalogue::registerAll(PageRegistry::shared());
    // Station links open a page that only keeps its link, so the bubble test can compare the link
    // without loading a station page.
    PageRegistry::shared().add(EveryBusInZhanDianPageLink::kClassName,
                               [](const PageLink& link) { return std::make_shared<OpenedPage>(link); });
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
  }
  // The registry outlives the fixture, so the factories added here are taken out again.
  ~EachBusMapPageTest() override { PageRegistry::resetShared(); }

  // The ids go in as given: a test that expects escaping passes the escaped text. It is static
  // because the failure cases call it from lambdas that capture nothing.
  static std::string vehiclesUrl(const std::string& segmentId, const std::string& routeId = kRoute) {
    return serviceUrl("QueryDetail_ByRouteID/?RouteID=" + routeId + "&Segmentid=" + segmentId);
  }
  // Holds the requests of both directions, oldest first, so the size counts them and the last one
  // tells which direction was asked for most recently.
  std::vector<std::string> vehicleRequests() {
    return transport().requestedUrlsContaining("QueryDetail_ByRouteID");
  }

  // The map as the line page opens it, through its link.
  std::shared_ptr<EachBusMapPage> open(std::optional<SegmentRecord> down = SegmentRecord::from(downDirection()),
                                       const std::string& downUp = "上行", const std::string& routeId = kRoute) {
    // Passing no down record opens the page as for a circular line. The push is not animated, so
    // the page is on top when the call returns.
    PageRegistry::shared().push(EachBusMapPageLink{.title = "34路",
                                                   .UpInfoDict = SegmentRecord::from(upDirection()),
                                                   .DowmInfoDict = std::move(down),
                                                   .RouteID = routeId,
                                                   .DownUp = downUp},
                                navigation.get(), false);
    // Runs what is due without moving the clock: an answer set with reply() is drawn by now, one
    // set with replyAfter() is still to come.
    loop().runDue();
    // Null when something other than a map page is on top, which is why the tests assert the
    // result before using it.
    return std::dynamic_pointer_cast<EachBusMapPage>(navigation->topViewController());
  }

  // Keeps the map's own order, so an index into the result is the place in the drawing.
  // Annotations of other classes fail the cast and are left out.
  static std::vector<std::shared_ptr<BusLineAnnotation>> marks(const EachBusMapPage& page, bool wantVehicles) {
    std::vector<std::shared_ptr<BusLineAnnotation>> found;
    for (const auto& annotation : page.mapView()->annotations()) {
      auto mark = std::dynamic_pointer_cast<BusLineAnnotation>(annotation);
      if (mark && mark->isVehicle() == wantVehicles) found.push_back(mark);
    }
    return found;
  }
  // Ids in drawing order, so one comparison checks the set of stations and their sequence.
  static std::vector<std::string> stationIds(const EachBusMapPage& page) {
    std::vector<std::string> ids;
    for (const auto& mark : marks(page, false)) ids.push_back(mark->stationID());
    return ids;
  }
  // Every mark stands on the map, clear of its edges by the fitting's room
  // (an end mark's picture stands above its station).
  static void expectAllShown(const EachBusMapPage& page, const std::vector<std::shared_ptr<BusLineAnnotation>>& marks) {
    const ui::Rect map = page.mapView()->bounds();
    const ui::EdgeInsets room = EachBusMapPage::kFitPadding;
    for (const auto& mark : marks) {
      // Names the station in a failure message, since the four checks below read the same for each
      // mark.
      SCOPED_TRACE(mark->title());
      const ui::Point at = page.mapView()->convertCoordinate(mark->coordinate());
      // One point of slack is allowed on each side. With a map starting at 0 and a left room of
      // 40, a mark at x = 39 passes and one at 38.9 does not.
      EXPECT_GE(at.x, map.minX() + room.left - 1);
      EXPECT_LE(at.x, map.maxX() - room.right + 1);
      EXPECT_GE(at.y, map.minY() + room.top - 1);
      EXPECT_LE(at.y, map.maxY() - room.bottom + 1);
    }
  }
  // Counts the toasts of the whole application, so a test compares it with a count taken before
  // the step it checks.
  std::size_t toastCount() { return ui::Application::shared().toasts().size(); }
  // Gives an empty text when there has been no toast, because back() must not be called on an
  // empty list.
  std::string lastToast() {
    const auto& toasts = ui::Application::shared().toasts();
    return toasts.empty() ? std::string() : toasts.back().text;
  }
  // Calls the page's own handler with a view made for the mark. The bubble need not be on screen,
  // so the test covers what the page does with a tap and not how the tap reaches it.
  void tapBubbleOf(EachBusMapPage& page, const std::shared_ptr<BusLineAnnotation>& mark) {
    mapkit::AnnotationView view(mark, "test");
    page.annotationViewForBubbleTapped(*page.mapView(), view);
    loop().runDue();
  }

  // Tests read its top page to learn what a tap has opened.
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(EachBusMapPageTest, OwnStationsAreDrawnWithTheirIdsAsTextAndTheCourseBetweenNeighbours) {
  transport().reply(vehiclesUrl("1"), vehicles(0).dump());
  auto page = open();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "34路");
  EXPECT_EQ(page->view()->viewWithTag(EachBusMapPage::kMapTag), page->mapView());

  const auto stations = marks(*page, false);
  // Asserted, not expected: the indexes below would run past the end of a shorter list.
  ASSERT_EQ(stations.size(), 3u);
  EXPECT_EQ(stationIds(*page), (std::vector<std::string>{"0012", "98765432101", "300"}));
  EXPECT_EQ(stations[0]->kind(), BusLineAnnotation::Kind::FirstStation);
  EXPECT_EQ(stations[1]->kind(), BusLineAnnotation::Kind::Station);
  EXPECT_EQ(stations[2]->kind(), BusLineAnnotation::Kind::LastStation);
  EXPECT_EQ(stations[0]->title(), "鼓楼");
  // One overlay for each stretch between neighbours: three stations give two stretches.
  EXPECT_EQ(page->mapView()->overlays().size(), 2u);
  // Mended: the map was centred on the first station after fitting, which
  // pushed the line's end off the screen.
  expectAllShown(*page, stations);
}

TEST_F(EachBusMapPageTest, EveryVehicleOfAReplyIsDrawnAndANewReplyReplacesThemLeavingTheStations) {
  transport().reply(vehiclesUrl("1"), vehicles(150).dump());
  auto page = open();
  ASSERT_TRUE(page);
  auto drawn = marks(*page, true);
  ASSERT_EQ(drawn.size(), 150u);
  // Place and index agree far down the list, so the numbering runs on through the whole reply.
  EXPECT_EQ(drawn[120]->vehicleIndex(), 120u);
  EXPECT_EQ(drawn[0]->title(), "开往:新街口");
  EXPECT_EQ(drawn[0]->subtitle(), "车0:34路");

  // Takes the place of the earlier answer. The extra request, sent a fixed delay after loading, is
  // the one that fetches it.
  transport().reply(vehiclesUrl("1"), vehicles(1).dump());
  loop().advance(EachBusMapPage::kExtraRequestDelay);
  drawn = marks(*page, true);
  ASSERT_EQ(drawn.size(), 1u);
  // Numbering starts again at 0 with each reply and does not run on from the 150 before.
  EXPECT_EQ(drawn[0]->vehicleIndex(), 0u);
  EXPECT_EQ(marks(*page, false).size(), 3u);
}

// Mended: vehicles at the line's ends covered its start and end flags; the
// flags stand above every vehicle, as on the plan map.
TEST_F(EachBusMapPageTest, TheStartAndEndFlagsStandAboveTheVehiclesAtThem) {
  // Opened without vehicles, because the flags must be on the map before the test can work out
  // where to put vehicles over them.
  transport().reply(vehiclesUrl("1"), vehicles(0).dump());
  auto page = open();
  ASSERT_TRUE(page);
  std::vector<std::shared_ptr<mapkit::AnnotationView>> flags;
  // An empty reply that gets one vehicle for each flag in the loop below.
  Json reply = vehicles(0);
  for (const auto& mark : marks(*page, false)) {
    if (mark->kind() == BusLineAnnotation::Kind::Station) continue;
    flags.push_back(page->mapView()->viewForAnnotation(*mark));
    ASSERT_TRUE(flags.back()) << mark->title();
    // A vehicle right over the middle of the flag.
    const Coordinate2D under = page->mapView()->convertPoint(flags.back()->frame().center());
    reply["BusPosList"].push_back({{"BusName", "车"},
                                   {"NextStaInfo", mark->title()},
                                   {"BusPostion", {{"Longitude", under.longitude}, {"Latitude", under.latitude}}}});
  }
  // The first and the last of the three stations; the middle one is skipped above.
  ASSERT_EQ(flags.size(), 2u);
  transport().reply(vehiclesUrl("1"), reply.dump());
  loop().advance(EachBusMapPage::kExtraRequestDelay);
  ASSERT_EQ(marks(*page, true).size(), 2u);
  for (const auto& flag : flags) {
    // These views were fetched before the new reply, so the check also relies on that reply
    // leaving the station marks in place.
    const ui::SightResult seen = ui::Sight::seen(*window, *flag);
    EXPECT_TRUE(seen) << flag->annotation()->title() << " " << seen.problem;
  }
}

TEST_F(EachBusMapPageTest, BeforeTheFirstReplyANewerRequestReplacesTheRunningOneAfterItTicksWaitForIt) {
  // Each answer comes 3 s after its request: the 2 s extra request replaces the first.
  transport().replyAfter(vehiclesUrl("1"), 3, vehicles(2).dump());
  auto page = open();
  ASSERT_TRUE(page);
  EXPECT_EQ(vehicleRequests().size(), 1u) << "one request when the page is shown";
  loop().advance(EachBusMapPage::kExtraRequestDelay);
  EXPECT_EQ(vehicleRequests().size(), 2u) << "one more 2 s after loading";
  // Now at 4.5 s: the first request's answer was due at 3 s, the second's is due at 2 + 3 = 5 s.
  loop().advance(2.5);
  EXPECT_TRUE(marks(*page, true).empty()) << "the replaced request delivers nothing";
  // Now at 5.1 s, just past the second answer.
  loop().advance(0.6);
  EXPECT_EQ(marks(*page, true).size(), 2u);

  // The period's tick at 10 s sends a request that runs for 4.5 s; ticks inside it are skipped.
  transport().replyAfter(vehiclesUrl("1"), 4.5, vehicles(2).dump());
  ASSERT_EQ(page->timer().interval(), 10);
  // Now at 10.1 s: the tick at 10 s has sent the third request, which runs until 14.5 s.
  loop().advance(5);
  const auto afterTick = vehicleRequests().size();
  EXPECT_EQ(afterTick, 3u);
  EXPECT_TRUE(page->isRequestRunning());
  // Calls the tick's work directly while that request is still out.
  page->mainWeiboThread();
  EXPECT_EQ(vehicleRequests().size(), afterTick) << "a tick while the request runs sends nothing";
}

// Each case first loads three vehicles and only then breaks the transport, so the failure meets a
// map that has something to lose.
TEST_F(EachBusMapPageTest, FailuresKeepTheVehiclesShownAndTellTheRider) {
  struct Case {
    const char* name;
    std::function<void(net::FakeTransport&)> failWith;
  };
  // The time-out case answers after 30 s, which is later than the page is willing to wait.
  const std::vector<Case> cases = {
      {"server error", [](net::FakeTransport& t) { t.reply(vehiclesUrl("1"), vehicles(0).dump(), 500); }},
      {"not JSON", [](net::FakeTransport& t) { t.reply(vehiclesUrl("1"), "<html>busy</html>"); }},
      {"time-out", [](net::FakeTransport& t) { t.replyAfter(vehiclesUrl("1"), 30, vehicles(0).dump()); }},
      {"no connection", [](net::FakeTransport& t) { t.fail(vehiclesUrl("1")); }},
  };
  for (const auto& failure : cases) {
    SCOPED_TRACE(failure.name);
    // Removes the page of the case before, so that its timer and requests do not mix with this
    // one's.
    navigation->popToRootViewController(false);
    transport().reply(vehiclesUrl("1"), vehicles(3).dump());
    auto page = open();
    ASSERT_TRUE(page);
    ASSERT_EQ(marks(*page, true).size(), 3u);
    failure.failWith(transport());
    const auto toasts = toastCount();
    // Long enough for the extra request to leave and, in the slowest case, to reach its time
    // limit; the last 0.1 s steps past that limit.
    loop().advance(EachBusMapPage::kExtraRequestDelay + EachBusMapPage::kTimeout + 0.1);
    EXPECT_EQ(marks(*page, true).size(), 3u);
    EXPECT_GT(toastCount(), toasts);
    EXPECT_EQ(lastToast(), "网络连接不畅");
  }
}

TEST_F(EachBusMapPageTest, AReplyForTheDirectionNoLongerShownIsDropped) {
  transport().reply(vehiclesUrl("1"), vehicles(1).dump());
  auto page = open();
  ASSERT_TRUE(page);
  ASSERT_EQ(marks(*page, true).size(), 1u);
  // An up request is running when the rider turns to the down direction.
  transport().replyAfter(vehiclesUrl("1"), 1, vehicles(4).dump());
  // Sends the extra request, whose answer of four vehicles is due 1 s later.
  loop().advance(EachBusMapPage::kExtraRequestDelay);
  ASSERT_TRUE(page->isRequestRunning());
  page->rightBtnPressed();
  EXPECT_EQ(page->downUp(), "下行");
  // The stations change with the turn itself, before any reply for the new direction.
  EXPECT_EQ(stationIds(*page), (std::vector<std::string>{"300", "0012"}));
  loop().advance(1);
  EXPECT_TRUE(marks(*page, true).empty()) << "the up vehicles are not drawn on the down direction";

  transport().reply(vehiclesUrl("2"), vehicles(2).dump());
  // A whole interval holds a tick wherever the timer stood, and that tick must ask for the
  // direction now shown.
  loop().advance(page->timer().interval());
  EXPECT_EQ(vehicleRequests().back(), vehiclesUrl("2"));
  EXPECT_EQ(marks(*page, true).size(), 2u);
}

// Without a down record the page starts on the up direction even when its link asks for the down
// one, and the turn button answers with a toast only.
TEST_F(EachBusMapPageTest, ACircularLineStaysOnItsOnlyDirection) {
  for (const std::string openedOn : {"上行", "下行"}) {
    SCOPED_TRACE(openedOn);
    navigation->popToRootViewController(false);
    // Forgets the requests of the case before, so the URL check at the end covers this page alone.
    transport().clearRecord();
    transport().reply(vehiclesUrl("1"), vehicles(1).dump());
    auto page = open(std::nullopt, openedOn);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->downUp(), "上行");
    EXPECT_EQ(marks(*page, false).size(), 3u);
    page->rightBtnPressed();
    loop().runDue();
    EXPECT_EQ(lastToast(), "环行路线暂无下行");
    EXPECT_EQ(page->downUp(), "上行");
    EXPECT_EQ(marks(*page, false).size(), 3u);
    // Lets a tick pass after the refused turn, to see that it still asks for the up direction.
    loop().advance(page->timer().interval());
    for (const auto& url : vehicleRequests()) EXPECT_EQ(url, vehiclesUrl("1"));
  }
}

TEST_F(EachBusMapPageTest, AStationsBubbleOpensItsStationPageAndAVehiclesBubbleNothing) {
  transport().reply(vehiclesUrl("1"), vehicles(1).dump());
  auto page = open();
  ASSERT_TRUE(page);
  tapBubbleOf(*page, marks(*page, true).front());
  EXPECT_EQ(navigation->topViewController(), page);

  // The middle station has the id too long for an integer, so the link shows that ids travel on as
  // text.
  tapBubbleOf(*page, marks(*page, false)[1]);
  auto opened = std::dynamic_pointer_cast<OpenedPage>(navigation->topViewController());
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->link, PageLink(EveryBusInZhanDianPageLink{.StationID = "98765432101", .title = "新街口"}));
}

TEST_F(EachBusMapPageTest, TheLinesIdAndDirectionReachTheUrlEscaped) {
  auto down = downDirection();
  down["SegmentID"] = "2&x=1";
  // Answers whatever is asked, so a wrongly escaped request is still recorded and fails at the
  // comparison below.
  transport().reply("*", vehicles(0).dump());
  auto page = open(SegmentRecord::from(down), "下行", "3 4&RouteID=9#");
  ASSERT_TRUE(page);
  ASSERT_FALSE(vehicleRequests().empty());
  // Here & becomes %26, = becomes %3D, a space %20 and # %23. Left as they are, & would start a
  // new parameter and # would cut off the rest of the query.
  EXPECT_EQ(vehicleRequests().front(), vehiclesUrl("2%26x%3D1", "3%204%26RouteID%3D9%23"));
}

TEST_F(EachBusMapPageTest, TheButtonsTurnTrafficAndZoomAndThePageWaitsWhileAway) {
  transport().reply(vehiclesUrl("1"), vehicles(0).dump());
  auto page = open();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->mapView()->isTrafficEnabled());
  page->didLuKuang();
  EXPECT_FALSE(page->mapView()->isTrafficEnabled());
  EXPECT_EQ(page->trafficButton()->currentBackgroundImage().name(), "luKuang.png");
  page->didLuKuang();
  EXPECT_TRUE(page->mapView()->isTrafficEnabled());
  EXPECT_EQ(page->trafficButton()->currentBackgroundImage().name(), "luKuangSelect");

  // Fitting the line chooses the starting zoom, so the steps are checked against it and not
  // against a fixed number.
  const double zoom = page->mapView()->zoomLevel();
  page->ZoomIn();
  EXPECT_DOUBLE_EQ(page->mapView()->zoomLevel(), zoom + 1);
  page->ZoomOut();
  EXPECT_DOUBLE_EQ(page->mapView()->zoomLevel(), zoom);

  // Lets the extra request go out first; otherwise it could be counted as a tick further down.
  loop().advance(EachBusMapPage::kExtraRequestDelay);
  tapBubbleOf(*page, marks(*page, false)[0]);
  const auto before = vehicleRequests().size();
  // Three intervals pass with the map page covered.
  loop().advance(page->timer().interval() * 3);
  EXPECT_EQ(vehicleRequests().size(), before) << "no tick while the station page is on top";
  navigation->popViewController(false);
  loop().runDue();
  EXPECT_EQ(vehicleRequests().size(), before + 1) << "a tick at once on return";
}

// The search gives the stations' names, places and course; the direction's own list gives the ids,
// matched by position.
TEST_F(EachBusMapPageTest, ADirectionWithAMapLineIdIsDrawnFromTheSearchWithTheOwnIdsByIndex) {
  const std::string mapServer = "http://map.test/";
  const std::string searchUrl = mapServer + "map/busline/?city=%E5%8D%97%E4%BA%AC%E5%B8%82&uid=b%2634";
  // The store is shared and needs the server and the city before the page asks for the line.
  mapkit::CityMapStore::shared().configure(mapServer, "南京市");
  transport().reply(vehiclesUrl("1"), vehicles(0).dump());
  // Four stations against three of the direction's own, and two steps of 2 and 3 points that meet
  // at the same point.
  transport().reply(searchUrl, R"({"uid":"b&34","stations":[
      {"title":"鼓楼站","position":[118.78,32.06]},{"title":"新街口站","position":[118.79,32.05]},
      {"title":"火车站站","position":[118.80,32.09]},{"title":"玄武门站","position":[118.79,32.08]}],
      "steps":[[[118.78,32.06],[118.79,32.05]],[[118.79,32.05],[118.80,32.09],[118.79,32.08]]]})");
  auto up = upDirection();
  up["Baidumapid"] = "b&34";
  PageRegistry::shared().push(
      EachBusMapPageLink{.title = "34路", .UpInfoDict = SegmentRecord::from(up),
                         .DowmInfoDict = SegmentRecord::from(downDirection()), .RouteID = kRoute, .DownUp = "上行"},
      navigation.get(), false);
  loop().runDue();
  auto page = std::dynamic_pointer_cast<EachBusMapPage>(navigation->topViewController());
  ASSERT_TRUE(page);
  loop().advance(0.1);
  const auto stations = marks(*page, false);
  ASSERT_EQ(stations.size(), 4u);
  EXPECT_EQ(stations[0]->title(), "鼓楼站");
  // The fourth station has no own entry at index 3, so its id is "0".
  EXPECT_EQ(stationIds(*page), (std::vector<std::string>{"0012", "98765432101", "300", "0"}));
  EXPECT_EQ(stations[3]->kind(), BusLineAnnotation::Kind::LastStation);
  // The steps become one overlay of 2 + 3 = 5 points; the point where they meet is kept twice.
  ASSERT_EQ(page->mapView()->overlays().size(), 1u);
  EXPECT_EQ(page->mapView()->overlays()[0]->points().size(), 5u);
  expectAllShown(*page, stations);

  // A search that fails leaves the map cleared until the next drawing.
  transport().reply(searchUrl, "busy", 500);
  // The first turn shows the down direction, which has no map line id; the second comes back and
  // starts the search again, now failing.
  page->rightBtnPressed();
  page->rightBtnPressed();
  loop().advance(0.1);
  EXPECT_TRUE(marks(*page, false).empty());
  EXPECT_TRUE(page->mapView()->overlays().empty());
}

}  // namespace
