/*
 * Runs the nearby map page against scripted HTTP answers and a simulated device position, then
 * reads back its panel, marks, toasts and pushed pages. The fixture sets the geocoder's answer
 * first, a test opens the page with or without a known position, acts on it, and steps time with
 * advance so that delayed work and replies arrive. Two points matter throughout: the rider's
 * position, from which routes and typed searches start, and the panel point, which the category
 * panel searches around. The tests run from opening and positions through the category panel to
 * the typed search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DemoPoiObject.h"
#include "NearByBuildingPage.h"
#include "NearbyCategoryPanel.h"
#include "NearbyPointLookup.h"
#include "NearbyPointPanel.h"
#include "NewsTicker.h"
#include "OtherNearByListPage.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "PointSearchFixture.h"
#include "PublicMethod.h"
#include "SearchListPage.h"
#include "mapkit/Annotation.h"
#include "mapkit/DeviceLocation.h"
#include "mapkit/LocationService.h"
#include "mapkit/MapView.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

namespace {

// The patterns end in a star, so one scripted answer serves whatever query string the page builds.
constexpr const char* kGeocoder = "http://bus.test/map/reversegeocode/*";
constexpr const char* kStations = "http://bus.test/BusService/Query_NearbyStatInfo/*";
constexpr const char* kNearInfo = "http://bus.test/BusService/Query_NearInfo/*";
// The two points differ by 0.01 degree on both axes, so a latitude in a request or a title tells
// which of them was used: 32.05 is named 近处50 and 32.06 is named 近处60.
constexpr Coordinate2D kRider{32.05, 118.79};
constexpr Coordinate2D kPlace{32.06, 118.80};

// A page the nearby page opens by link: it keeps the link.
class LinkedPage : public ui::ViewController {
 public:
  explicit LinkedPage(PageLink link) : link(std::move(link)) {}
  PageLink link;
};

// The geocoder's answer: the address a little north-east of the point
// asked for, with the nearest place named after the point's latitude.
std::string nearestPlaceTo(const std::string& url) {
  // The offset of 4 skips the text "lat=", and stod stops at the first character that cannot
  // belong to a number, such as the & before the next parameter.
  const double lat = std::stod(url.substr(url.find("lat=") + 4));
  const double lon = std::stod(url.substr(url.find("lon=") + 4));
  // Rounding comes before the remainder because a decimal such as 32.05 has no exact binary form
  // and could fall just below 32050 when multiplied. For 32.05 the steps are 32050, then 50. The
  // location array holds longitude first.
  const Json place{{"name", "近处" + std::to_string(std::lround(lat * 1000) % 1000)},
                   {"address", "中山路12号"},
                   {"location", {lon, lat}}};
  // The answer's own location is shifted from the point asked for, while the place inside it sits
  // exactly on that point, so the two can be told apart.
  return Json{{"location", {lon + 0.0001, lat + 0.0002}}, {"address", "中山路12号"}, {"poiList", {place}}}.dump();
}

// The memo is passed as Json rather than as a string so that a test can also give null, which the
// page shows as 暂无简介.
Json station(const std::string& name, const Json& memo, double lat, double lon) {
  return {{"StationID", "300"},
          {"StationName", name},
          {"StationMemo", memo},
          {"StationPostion", {{"Longitude", lon}, {"Latitude", lat}}}};
}

class NearByBuildingPagePageTest : public PointSearchFixture {
 protected:
  // The geocoder must be scripted before a test opens the page, since the first position is
  // geocoded as soon as time advances. BusroutesPage and RoadWayPage are registered as LinkedPage,
  // so a push can be checked by the link it carried.
  NearByBuildingPagePageTest() {
    transport().replyWith(kGeocoder, nearestPlaceTo);
    for (const char* name : {"BusroutesPage", "RoadWayPage"})
      PageRegistry::shared().add(name, [](const PageLink& link) { return std::make_shared<LinkedPage>(link); });
  }

  // Makes the page directly from a link, without the registry, pushes it without animation and
  // runs the work already due. The result is also kept in the member that the other helpers read,
  // so they can be used only after this.
  std::shared_ptr<NearByBuildingPage> open(const NearByBuildingPageLink& link = {}) {
    auto made = std::dynamic_pointer_cast<NearByBuildingPage>(NearByBuildingPage::make(link));
    navigation->pushViewController(made, false);
    loop().runDue();
    page = made;
    return made;
  }
  // Opened where the device is, after its first fix has been geocoded.
  std::shared_ptr<NearByBuildingPage> openLocated() {
    // The device is moved before the page opens. One second then covers both the position and its
    // geocoding, which uses up the first of the two positions the page handles.
    mapkit::DeviceLocation::shared().moveTo(kRider);
    open();
    advance(1);
    return page;
  }
  // The rider taps a labelled place of the base map.
  void tapPlace(Coordinate2D at, const std::string& name = "文昌公园") {
    // Calls the map callback directly, so no spot on the screen has to be computed for the
    // coordinate.
    page->onClickedMapPoi(*page->mapView(), mapkit::MapPoi{name, at});
  }
  // A failed ASSERT returns from this helper only. The test is marked as failed, but its body goes
  // on with the next statement.
  void press(int tag) { ASSERT_TRUE(driver.tapTag(tag)) << driver.lastError(); }
  void pressText(const std::string& text) { ASSERT_TRUE(driver.tapText(text)) << driver.lastError(); }
  // Hands the button to the page's handler without a touch, so it works whatever lies over the
  // panel. Tests about what can be reached by a finger use pressText instead.
  void pressPanel(int tag) { page->detailBtnAtion(*page->detailInfoView()->button(tag)); }
  // The category panel around the panel point, the radius setting read.
  void openCategories() {
    // The search button puts up the panel, and the work run afterwards reads the radius setting.
    // Without it the radius button's title could not be relied on.
    pressPanel(NearbyPointPanel::kSearchButtonTag);
    loop().runDue();
  }
  // Gives null when no view has the tag, which is how the tests see that something was taken away.
  // Callers that dereference the result need the view to be there, hidden or not.
  std::shared_ptr<ui::View> tagged(int tag) const { return page->view()->viewWithTag(tag); }
  std::shared_ptr<ui::TextField> field(int tag) const {
    return std::dynamic_pointer_cast<ui::TextField>(page->view()->viewWithTag(tag));
  }
  // Needs the category panel to be open, because the button is part of it and the result of the
  // lookup is dereferenced.
  std::string radiusTitle() const {
    return std::dynamic_pointer_cast<ui::Button>(tagged(NearByBuildingPage::kRadiusButtonTag))->title();
  }
  bool categoryPanelShown() const { return tagged(NearbyCategoryPanel::kPanelTag) != nullptr; }
  std::string panelTitle() const { return page->detailInfoView()->titleLabel()->text(); }
  std::string panelDetail() const { return page->detailInfoView()->detailLabel()->text(); }
  // Calling back on an empty vector is undefined, so no toast yet reads as an empty text.
  std::string lastToast() const { return toasts().empty() ? std::string() : toasts().back(); }
  // Counts requests sent, not answers received, so a failed geocoding counts as well.
  std::size_t geocodings() { return transport().requestedUrlsContaining("map/reversegeocode").size(); }
  // The shared prefix Query_Near matches Query_NearbyStatInfo, Query_NearbyICInfo and
  // Query_NearInfo, so both panel and typed searches of the bus service are found.
  std::vector<std::string> serviceSearches() { return transport().requestedUrlsContaining("BusService/Query_Near"); }
  // The rider's own mark is left out by pointer identity. When there is no such mark, the
  // annotations are returned unfiltered.
  std::vector<std::shared_ptr<mapkit::Annotation>> plainMarks() const {
    std::vector<std::shared_ptr<mapkit::Annotation>> marks;
    for (const auto& mark : page->mapView()->annotations())
      if (mark != page->annotationTitle()) marks.push_back(mark);
    return marks;
  }
  // Gives nullopt both when the top page is not a LinkedPage and when its link is of another kind,
  // so a false result also stands for no push at all.
  template <class Link>
  std::optional<Link> pushedLink() const {
    auto top = std::dynamic_pointer_cast<LinkedPage>(navigation->topViewController());
    if (!top || !std::holds_alternative<Link>(top->link)) return std::nullopt;
    return std::get<Link>(top->link);
  }
  template <class List>
  std::shared_ptr<List> pushedList() const {
    return std::dynamic_pointer_cast<List>(navigation->topViewController());
  }

  // A strong reference that keeps the page alive after it is popped. A test about its release has
  // to drop this one first.
  std::shared_ptr<NearByBuildingPage> page;
};

// --- The page, its fixes and its panel point ---

TEST_F(NearByBuildingPagePageTest, TheHomeEntryOpensTheMapWithItsBarsAndHiddenButtons) {
  // Goes through the real catalogue and registry instead of open(), so the entry in the registry
  // is covered too. The page member must therefore be filled by hand from the top of the
  // navigation.
  PageCatalogue::registerAll(PageRegistry::shared());
  ASSERT_TRUE(PageRegistry::shared().push(NearByBuildingPageLink{}, navigation.get(), false));
  page = std::dynamic_pointer_cast<NearByBuildingPage>(navigation->topViewController());
  ASSERT_TRUE(page);
  loop().runDue();
  EXPECT_EQ(page->title(), "周边");
  EXPECT_EQ(page->mapView()->zoomLevel(), 16);
  EXPECT_EQ(page->mapView()->frame().y(), 40);
  // With no position known, the map is centred on the configured latitude.
  EXPECT_NEAR(page->mapView()->centerCoordinate().latitude, kConfiguredLat, 1e-6) << "no position yet";
  EXPECT_EQ(field(NearByBuildingPage::kPlaceFieldTag)->placeholder(), "请输入地名");
  // Both buttons are already in the view tree and merely hidden, so the tag finds them before
  // there is a result or a route to show.
  EXPECT_TRUE(tagged(NearByBuildingPage::kResultButtonTag)->isHidden());
  EXPECT_TRUE(tagged(NearByBuildingPage::kHistoryButtonTag)->isHidden());
  EXPECT_TRUE(page->detailInfoView()->isHidden());
  EXPECT_TRUE(page->mapView()->annotations().empty());
  EXPECT_EQ(page->seletNum(), 1);
}

TEST_F(NearByBuildingPagePageTest, ExactlyTwoFixesAreHandledEachGeocodedAndMarked) {
  openLocated();
  // The position is written to two places, the shared object and the page's own point. Both are
  // checked because other tests read one or the other.
  EXPECT_DOUBLE_EQ(DemoPoiObject::sharedDemoPoiObject().nowlocation().latitude, kRider.latitude);
  EXPECT_DOUBLE_EQ(page->point().latitude, kRider.latitude);
  EXPECT_EQ(geocodings(), 1u);
  EXPECT_FALSE(page->detailInfoView()->isHidden());
  EXPECT_EQ(panelTitle(), "近处50");
  EXPECT_EQ(panelDetail(), "中山路12号");
  EXPECT_TRUE(page->locService()->isRunning());

  // A small move of 0.001 degree gives the second position. As the rider has chosen no place yet,
  // the panel point follows it.
  mapkit::DeviceLocation::shared().moveTo({32.051, 118.791});
  advance(1);
  EXPECT_EQ(geocodings(), 2u);
  EXPECT_FALSE(page->locService()->isRunning()) << "the second fix stops the service";
  EXPECT_DOUBLE_EQ(page->mapTapPos().latitude, 32.051);
  ASSERT_TRUE(page->annotationTitle());
  EXPECT_EQ(page->annotationTitle()->title(), "我的位置");

  // The service has stopped by now, so this third position leads to no request and the page keeps
  // 32.051.
  mapkit::DeviceLocation::shared().moveTo({32.06, 118.80});
  advance(1);
  EXPECT_EQ(geocodings(), 2u);
  EXPECT_DOUBLE_EQ(page->point().latitude, 32.051);
}

// Mended: the station a line page opens the map for is the panel point, shown
// in the panel; the rider's fixes mark the rider but never take its place.
TEST_F(NearByBuildingPagePageTest, OpenedForAStationItIsThePanelPointWhateverTheFixes) {
  // The null memo makes the panel fall back to 暂无简介.
  const Json given = station("鼓楼", Json(nullptr), 32.07, 118.77);
  open(NearByBuildingPageLink{.ShowStation = LineStationRecord::from(given)});
  EXPECT_EQ(page->busOrICOrCycle(), 0);
  EXPECT_NEAR(page->mapView()->centerCoordinate().latitude, 32.07, 1e-6);
  ASSERT_EQ(plainMarks().size(), 1u);
  EXPECT_DOUBLE_EQ(plainMarks()[0]->coordinate().longitude, 118.77);
  EXPECT_TRUE(driver.isTextShown("鼓楼")) << "the panel names the station";
  EXPECT_TRUE(driver.isTextShown("暂无简介"));

  // Goes through both positions the page handles. After each one the shared position has moved on,
  // while the panel point stays at latitude 32.07.
  for (const Coordinate2D fix : {kRider, Coordinate2D{32.051, 118.791}}) {
    mapkit::DeviceLocation::shared().moveTo(fix);
    advance(1);
    EXPECT_DOUBLE_EQ(DemoPoiObject::sharedDemoPoiObject().nowlocation().latitude, fix.latitude);
    EXPECT_TRUE(driver.isTextShown("鼓楼")) << "after the fix at " << fix.latitude;
    EXPECT_DOUBLE_EQ(page->mapTapPos().latitude, 32.07);
    ASSERT_EQ(plainMarks().size(), 1u) << "the station stays marked";
    ASSERT_TRUE(page->annotationTitle()) << "the rider is marked too";
  }
  // The panel's texts come from the station record, so no address is asked for, neither for the
  // station nor for the rider.
  EXPECT_EQ(geocodings(), 0u);

  pressPanel(NearbyPointPanel::kRouteButtonTag);
  const auto plan = pushedLink<BusroutesPageLink>();
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->OverPointName, "鼓楼");
  // The route starts at the second position, 32.051, not at the first one, 32.05: the newest known
  // position counts.
  EXPECT_DOUBLE_EQ(plan->BeginPoint->latitude, 32.051) << "from the rider";
  navigation->popViewController(false);
  loop().runDue();
  EXPECT_EQ(panelTitle(), "鼓楼") << "shown again, the station was used once and kept";

  openCategories();
  transport().reply(kStations, "[]");
  pressText("公交站点");
  advance(1);
  ASSERT_EQ(serviceSearches().size(), 1u);
  // The rider is at 32.051 by now, so 32.070000 in the request can only come from the station.
  EXPECT_NE(serviceSearches()[0].find("Latitude=32.070000"), std::string::npos)
      << "the panel's searches go round the station";
}

TEST_F(NearByBuildingPagePageTest, ATapOnALabelledPlaceIsGeocodedAfterADelayUnlessAPanelButtonCameFirst) {
  openLocated();
  tapPlace(kPlace);
  EXPECT_DOUBLE_EQ(page->mapTapPos().latitude, kPlace.latitude);
  // The two steps of 0.2 bracket the delay: nothing has been sent after 0.2 seconds, and the
  // request is out by 0.4.
  advance(0.2);
  EXPECT_EQ(geocodings(), 1u);
  advance(0.2);
  EXPECT_EQ(geocodings(), 2u);
  advance(1);
  EXPECT_EQ(panelTitle(), "近处60");

  // A panel button within the delay: the panel shows, nothing is geocoded.
  tapPlace({32.07, 118.81});
  // The button sets a flag that the delayed step of the pending tap finds and clears. That step
  // then skips the geocoding, so the count stays at 2 and the flag is false again.
  pressPanel(NearbyPointPanel::kRouteButtonTag);
  advance(0.5);
  EXPECT_EQ(geocodings(), 2u);
  EXPECT_FALSE(page->isAnnotationClicking());

  // A panel button with no tap pending leaves the flag for the next tap.
  pressPanel(NearbyPointPanel::kRouteButtonTag);
  // Here no delayed step is waiting to clear the flag, so it stays set. The tap that follows uses
  // it up: the panel point moves to 32.08, but no address is asked for.
  EXPECT_TRUE(page->isAnnotationClicking());
  tapPlace({32.08, 118.82});
  advance(0.5);
  EXPECT_EQ(geocodings(), 2u);
  EXPECT_DOUBLE_EQ(page->mapTapPos().latitude, 32.08);
  EXPECT_FALSE(page->isAnnotationClicking());

  // Mended: the second fix marks the rider and leaves the chosen place.
  mapkit::DeviceLocation::shared().moveTo({32.051, 118.791});
  // This is the second position of the page's two. It would move the panel point if no place had
  // been chosen, but now it changes only the rider's point.
  advance(1);
  EXPECT_EQ(geocodings(), 2u);
  EXPECT_DOUBLE_EQ(page->mapTapPos().latitude, 32.08);
  EXPECT_DOUBLE_EQ(page->point().latitude, 32.051);
}

TEST_F(NearByBuildingPagePageTest, AGeocodingAnswerWithoutPlacesKeepsThePanelTexts) {
  openLocated();
  // The answer is replaced after the first geocoding, so the panel already has the texts of 近处50
  // to keep. The location again gives longitude first.
  transport().reply(kGeocoder, Json{{"location", {118.9, 32.1}}, {"address", ""}, {"poiList", Json::array()}}.dump());
  tapPlace(kPlace);
  advance(1);
  // The map moves to the answer's own location even though the list of places is empty.
  EXPECT_NEAR(page->mapView()->centerCoordinate().latitude, 32.1, 1e-6);
  EXPECT_EQ(panelTitle(), "近处50");
  EXPECT_TRUE(page->mapView()->annotations().empty()) << "every mark goes, the own position's too";
}

// Mended: a failed address hid the known position for good; the panel now
// names the point by its coordinates. The failure is told as it always was
// ("获取位置失败"), and the address is not asked again: the rider's next
// choice asks for its own.
TEST_F(NearByBuildingPagePageTest, AFailedAddressIsToldAndNamesThePointByItsCoordinatesWithoutAskingAgain) {
  // This must come before openLocated so that the very first geocoding fails.
  transport().reply(kGeocoder, "{}", 500);
  openLocated();
  EXPECT_EQ(lastToast(), "获取位置失败");
  EXPECT_FALSE(page->detailInfoView()->isHidden());
  // Without a place name the title is made of the coordinates, longitude first, with six decimals.
  EXPECT_EQ(panelTitle(), "118.790000, 32.050000");
  EXPECT_EQ(panelDetail(), "");
  ASSERT_EQ(plainMarks().size(), 1u);
  EXPECT_DOUBLE_EQ(plainMarks()[0]->coordinate().latitude, kRider.latitude);

  // The geocoder works again from here, so a second request within the next 60 seconds would both
  // raise the count and change the title.
  transport().replyWith(kGeocoder, nearestPlaceTo);
  advance(60);
  EXPECT_EQ(geocodings(), 1u) << "asked once";
  EXPECT_EQ(panelTitle(), "118.790000, 32.050000");

  // A dropped connection is told the same way; a new choice asks for its own address.
  transport().fail(kGeocoder);
  tapPlace(kPlace);
  advance(1);
  EXPECT_EQ(panelTitle(), "118.800000, 32.060000");
  // The toasts are copied once so that begin and end belong to the same vector. The count of 2 is
  // one for the error status and one for the dropped connection.
  const std::vector<std::string> told = toasts();
  EXPECT_EQ(std::count(told.begin(), told.end(), "获取位置失败"), 2);
  transport().replyWith(kGeocoder, nearestPlaceTo);
  tapPlace(kPlace);
  advance(1);
  EXPECT_EQ(panelTitle(), "近处60");
}

TEST_F(NearByBuildingPagePageTest, TheOwnPositionButtonNamesTheRidersPlaceOnceThereIsAFix) {
  open();
  // The handler takes its sender by reference. The temporary button lives until the end of the
  // full statement, which is long enough for the call.
  page->myLocation(*std::make_shared<ui::Button>(ui::Rect{}));
  EXPECT_EQ(lastToast(), "请稍等或位置改变后重新定位!");
  EXPECT_EQ(geocodings(), 0u);

  mapkit::DeviceLocation::shared().moveTo(kRider);
  advance(1);
  // Moves the panel point away from the rider first, so that the title seen after the button shows
  // a real return to the rider's place.
  page->setPoinOnMap({"银行", "江东路1号", kPlace});
  page->myLocation(*std::make_shared<ui::Button>(ui::Rect{}));
  advance(1);
  EXPECT_EQ(panelTitle(), "近处50");
  pressPanel(NearbyPointPanel::kRouteButtonTag);
  // Start and destination would be the same point, so the page asks for a destination instead of
  // opening a route.
  EXPECT_EQ(lastToast(), "请选择目的地") << "the panel point is the rider's own position";
  EXPECT_FALSE(pushedLink<BusroutesPageLink>());
}

// Mended: the panel lay half under the news ticker, whose strip took the
// finger meant for "周边快查" and "导乘".
TEST_F(NearByBuildingPagePageTest, ThePanelStandsAboveTheNewsTickerAndTheSideButtonsAboveThePanel) {
  openLocated();
  page->setPoinOnMap({"工商银行", "江东路1号", kPlace});
  const auto ticker = tagged(NewsTicker::kBarTag);
  ASSERT_TRUE(ticker);
  const ui::Rect panel = page->detailInfoView()->frameInWindow();
  // Frames in window coordinates can be compared whichever views hold them. Touching edges are
  // allowed.
  EXPECT_LE(panel.maxY(), ticker->frameInWindow().minY());
  // The side button may overlap the panel's top edge by at most one point.
  EXPECT_LE(tagged(NearByBuildingPage::kHistoryButtonTag)->frameInWindow().maxY(), panel.minY() + 1);

  // The touch is found by the text on screen rather than passed to the handler, so a view covering
  // the button would keep the route from opening.
  pressText("导乘");
  EXPECT_TRUE(pushedLink<BusroutesPageLink>());
  navigation->popViewController(false);
  pressText("周边快查");
  EXPECT_TRUE(categoryPanelShown());
}

TEST_F(NearByBuildingPagePageTest, TheRouteGoesFromTheLastKnownPositionToThePanelPointAndTheHistoryRepeatsIt) {
  openLocated();
  pressPanel(NearbyPointPanel::kRouteButtonTag);
  EXPECT_EQ(lastToast(), "请选择目的地") << "right after the first fix";

  page->setPoinOnMap({"工商银行", "江东路1号", kPlace});
  pressPanel(NearbyPointPanel::kRouteButtonTag);
  const auto plan = pushedLink<BusroutesPageLink>();
  ASSERT_TRUE(plan);
  // The whole link is compared, so a wrong name or a swapped start and destination fails as well
  // as a wrong coordinate.
  EXPECT_EQ(*plan, (BusroutesPageLink{.BeginPoint = Coordinate2D{.latitude = 32.05, .longitude = 118.79},
                                      .BeginPointName = "当前位置",
                                      .OverPoint = Coordinate2D{.latitude = 32.06, .longitude = 118.8},
                                      .OverPointName = "工商银行"}));
  // The chosen place is kept in the shape of a station record, with its address under StationMemo.
  EXPECT_EQ(page->stopPointDict().field("StationMemo"), "江东路1号");
  navigation->popViewController(false);
  // The first planned route brings out the history button, which was hidden when the page opened.
  EXPECT_FALSE(tagged(NearByBuildingPage::kHistoryButtonTag)->isHidden());
  press(NearByBuildingPage::kHistoryButtonTag);
  // Had the button pushed nothing, the left side would be nullopt, which is not equal to a plan
  // that holds a value.
  EXPECT_EQ(pushedLink<BusroutesPageLink>(), plan);
}

// Mended: nothing is planned or searched around a position never had.
TEST_F(NearByBuildingPagePageTest, BeforeAnyFixTheRouteAndTheTypedSearchAskToLocateFirst) {
  open();
  // A destination is set so that the missing start is the sole reason for refusing the route.
  page->setPoinOnMap({"工商银行", "江东路1号", kPlace});
  pressPanel(NearbyPointPanel::kRouteButtonTag);
  EXPECT_EQ(lastToast(), "请稍等或位置改变后重新定位!");
  EXPECT_FALSE(pushedLink<BusroutesPageLink>());

  field(NearByBuildingPage::kPlaceFieldTag)->setText("美食");
  page->SearchPlace(*std::make_shared<ui::Button>(ui::Rect{}));
  EXPECT_EQ(lastToast(), "请稍等或位置改变后重新定位!");
  // Gives a request that was merely delayed the time to show up before the empty record is
  // checked.
  advance(1);
  EXPECT_TRUE(placeRequests().empty());
  EXPECT_FALSE(overlay());
}

TEST_F(NearByBuildingPagePageTest, ListHandBacksMarkTheChosenEntryByItsKind) {
  struct Case {
    std::int64_t kind;
    Json entry;
    std::string title;
    std::string detail;
  };
  // The latitudes follow 32.01 + 0.01 * kind, which the loop recomputes: 32.01 for kind 0, 32.02
  // for kind 1 and 32.03 for kind 2. The recharge point gives its coordinates as texts and the
  // others as numbers, and both forms must be read. A null memo or address falls back to 暂无简介.
  const Case cases[] = {
      {0, station("鼓楼", "北口", 32.01, 118.71), "鼓楼", "北口"},
      {0, station("鼓楼", Json(nullptr), 32.01, 118.71), "鼓楼", "暂无简介"},
      {1,
       {{"ICPosName", "邮局"},
        {"Address", "中山路2号"},
        {"ICPosition", {{"Longitude", "118.72"}, {"Latitude", "32.02"}}}},
       "邮局",
       "地址：中山路2号"},
      {2,
       {{"HireCycleName", "租车点"},
        {"Address", nullptr},
        {"HireCyclePosition", {{"Longitude", 118.73}, {"Latitude", 32.03}}}},
       "租车点",
       "暂无简介"},
  };
  openLocated();
  for (const auto& c : cases) {
    // The typed name decides the kind, and the same service answers all three, so a single
    // scripted address is enough.
    field(NearByBuildingPage::kPlaceFieldTag)
        ->setText(c.kind == 0   ? "公交站点"
                  : c.kind == 1 ? "IC卡充值点"
                                : "自行车租赁");
    transport().reply(kNearInfo, Json::array({c.entry}).dump());
    page->SearchPlace(*std::make_shared<ui::Button>(ui::Rect{}));
    advance(1);
    auto list = pushedList<OtherNearByListPage>();
    ASSERT_TRUE(list) << c.title;
    EXPECT_EQ(list->busOrICOrCycle(), c.kind);
    // Choosing a row hands the entry back and returns to the map, hence the wait before the top
    // page is checked.
    list->didSelectRow(*list->frame().table(), {0, 0});
    advance(1);
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_EQ(panelTitle(), c.title);
    EXPECT_EQ(panelDetail(), c.detail);
    // One plain mark after each round means that the mark of the round before was replaced and not
    // added to.
    ASSERT_EQ(plainMarks().size(), 1u) << c.title;
    EXPECT_NEAR(page->mapTapPos().latitude, 32.01 + 0.01 * static_cast<double>(c.kind), 1e-6);
    EXPECT_TRUE(page->annotationTitle()) << "the own position stays marked";
  }
}

TEST_F(NearByBuildingPagePageTest, ExportZoomAndTouchesOutsideTheControls) {
  openLocated();
  page->myExport(*std::make_shared<ui::Button>(ui::Rect{}));
  // The export stores a text under a setting before it opens the road page, so both effects are
  // checked.
  EXPECT_EQ(PublicMethod::getSetData("set_myplace"), Json("我的位置"));
  EXPECT_TRUE(pushedLink<RoadWayPageLink>());
  navigation->popViewController(false);

  // Two steps in and one out from the opening level 16 give 17.
  page->ZoomIn(*std::make_shared<ui::Button>(ui::Rect{}));
  page->ZoomIn(*std::make_shared<ui::Button>(ui::Rect{}));
  page->ZoomOut(*std::make_shared<ui::Button>(ui::Rect{}));
  EXPECT_EQ(page->mapView()->zoomLevel(), 17);

  openCategories();
  ASSERT_TRUE(categoryPanelShown());
  // The panel is 230 high, so a touch at y = 500 falls below it on the veil, which closes both.
  ASSERT_TRUE(driver.tapAt({160, 500})) << driver.lastError();
  advance(0.5);
  EXPECT_FALSE(categoryPanelShown());
  EXPECT_FALSE(tagged(NearbyCategoryPanel::kVeilTag));
}

TEST_F(NearByBuildingPagePageTest, AFullFieldTakesOnlyOneCharacterChanges) {
  open();
  struct Case {
    const char* text;
    ui::TextRange range;
    bool accepted;
  };
  // The range is a start and a length, and the limit is 20 units. A text of 19 still takes an
  // insertion. A text of 20 takes a change only if it replaces exactly one character: replacing
  // two is refused although 20 - 2 + 1 leaves 19. In the last case 18 characters and one that
  // counts two make 20.
  const Case cases[] = {
      {"", {0, 0}, true},
      {"一二三四五六七八九十一二三四五六七八九", {19, 0}, true},
      {"一二三四五六七八九十一二三四五六七八九十", {20, 0}, false},
      {"一二三四五六七八九十一二三四五六七八九十", {19, 1}, true},
      {"一二三四五六七八九十一二三四五六七八九十", {18, 2}, false},
      // A character beyond the basic plane counts two.
      {"一二三四五六七八九十一二三四五六七八\U0001F68C", {19, 0}, false},
  };
  auto typed = field(NearByBuildingPage::kPlaceFieldTag);
  for (const auto& c : cases) {
    typed->setText(c.text);
    EXPECT_EQ(page->textFieldShouldChangeCharacters(*typed, c.range, "字"), c.accepted) << c.text;
  }
  // False tells the field not to carry out its default action for the return key.
  EXPECT_FALSE(page->textFieldShouldReturn(*field(NearByBuildingPage::kPlaceFieldTag)));
}

// Mended: the news ticker's timer does not hold the page.
TEST_F(NearByBuildingPagePageTest, APoppedPageIsReleased) {
  openLocated();
  // Watches the page without owning it. The fixture's reference is dropped next and the
  // navigation's with the pop, so whatever still held the page would show here.
  std::weak_ptr<NearByBuildingPage> gone = page;
  page.reset();
  navigation->popViewController(false);
  // Leaves time for timers to run after the pop, so one that still held the page, or ran on
  // without it, would be noticed.
  advance(12);
  EXPECT_TRUE(gone.expired());
}

// --- The category panel's searches ---

TEST_F(NearByBuildingPagePageTest, TheRadiusComesFromTheSettingAndTheSheetChangesItForThePanel) {
  openLocated();
  tapPlace(kPlace);
  advance(1);
  openCategories();
  // The title ends in two spaces, which belong to the expected text.
  EXPECT_EQ(radiusTitle(), "1000米  ");

  transport().reply(kStations, "[]");
  pressText("公交站点");
  advance(1);
  ASSERT_EQ(serviceSearches().size(), 1u);
  // The last digits are what 118.8 and 32.06 become when rounded to single precision and printed
  // with six decimals: 118.800003 and 32.060001.
  EXPECT_EQ(serviceSearches()[0],
            "http://bus.test/BusService/Query_NearbyStatInfo/?Longitude=118.800003&Latitude=32.060001&Range=1000");

  openCategories();
  press(NearByBuildingPage::kRadiusButtonTag);
  // Cancelling leaves the title as it was, and the sheet can be opened again straight away.
  ASSERT_TRUE(driver.pressAlertButton("取消")) << driver.lastError();
  advance(0.5);
  EXPECT_EQ(radiusTitle(), "1000米  ");
  press(NearByBuildingPage::kRadiusButtonTag);
  ASSERT_TRUE(driver.pressAlertButton("500米")) << driver.lastError();
  advance(0.5);
  EXPECT_EQ(radiusTitle(), "500米  ");
  pressText("公交站点");
  advance(1);
  EXPECT_NE(serviceSearches().back().find("&Range=500"), std::string::npos);

  // The setting is changed to a value that is neither the old 1000 nor the chosen 500, so the
  // title shows that a new panel reads the setting afresh.
  PublicMethod::setSetData("set_faiwei", Json(2000));
  openCategories();
  EXPECT_EQ(radiusTitle(), "2000米  ") << "the choice lasted one panel";
}

// Mended: the panel's place searches, and their list's pages, keep within
// the radius chosen in the panel.
TEST_F(NearByBuildingPagePageTest, ThePanelsPlaceSearchesKeepWithinItsRadius) {
  openLocated();
  openCategories();
  press(NearByBuildingPage::kRadiusButtonTag);
  ASSERT_TRUE(driver.pressAlertButton("500米")) << driver.lastError();
  advance(0.5);
  answerPlaces({"面馆"});
  pressText("美食");
  advance(1);
  ASSERT_EQ(placeRequests().size(), 2u) << "the search, then the list's first page";
  // The & after the number closes it off, so that a radius of 5000 would not pass as 500.
  for (const auto& url : placeRequests()) EXPECT_NE(url.find("radius=500&"), std::string::npos) << url;
  navigation->popViewController(false);

  openCategories();
  // Clears the requests of the first search, so the count of 2 below belongs to the keyword search
  // alone.
  transport().clearRecord();
  field(NearByBuildingPage::kKeywordFieldTag)->setText("面");
  pressText("搜索");
  advance(1);
  ASSERT_EQ(placeRequests().size(), 2u);
  // The 500 was chosen for the earlier panel. This one starts again from the setting of 1000.
  for (const auto& url : placeRequests()) EXPECT_NE(url.find("radius=1000&"), std::string::npos) << url;
}

TEST_F(NearByBuildingPagePageTest, AnAnswerClosesThePanelAndOpensItsListWhichTheResultButtonReopens) {
  openLocated();
  openCategories();
  // The answer is held back for half a second so that the overlay can be seen between the tap and
  // the reply.
  transport().replyAfter(kStations, 0.5, Json::array({station("鼓楼", "北口", 32.01, 118.71)}).dump());
  pressText("公交站点");
  EXPECT_TRUE(overlay());
  advance(1);
  EXPECT_FALSE(categoryPanelShown());
  auto list = pushedList<OtherNearByListPage>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->poiList().size(), 1u);
  navigation->popViewController(false);
  EXPECT_FALSE(overlay());
  EXPECT_FALSE(tagged(NearByBuildingPage::kResultButtonTag)->isHidden());
  press(NearByBuildingPage::kResultButtonTag);
  advance(0.5);
  EXPECT_TRUE(pushedList<OtherNearByListPage>());
  navigation->popViewController(false);

  // An empty list closes the panel and says so, as the result button then does.
  openCategories();
  transport().reply(kStations, "[]");
  pressText("公交站点");
  advance(1);
  EXPECT_FALSE(categoryPanelShown());
  EXPECT_EQ(lastToast(), "未查询到符合条件的结果");
  EXPECT_EQ(navigation->topViewController(), page);
  // The same text was shown just before, so only the growing number of toasts proves that the
  // button spoke again.
  const auto shown = toasts().size();
  press(NearByBuildingPage::kResultButtonTag);
  EXPECT_EQ(toasts().size(), shown + 1);
  EXPECT_EQ(lastToast(), "未查询到符合条件的结果");
}

// Mended: {}, null, numbers, texts, entries without their name and entries
// of another kind made nameless rows ("暂无简介"). Only the entries that read
// as records of the search's kind are places; a reply of nothing else says
// there is nothing, as an empty one does.
TEST_F(NearByBuildingPagePageTest, RepliesListOnlyTheRecordsOfTheirKind) {
  // One readable record for each kind. The recharge point has its coordinates as texts, and the
  // bicycle point has a memo in place of an address.
  const Json good[] = {station("鼓楼", "北口", 32.01, 118.71),
                       {{"ICPosName", "邮局"},
                        {"Address", "中山路2号"},
                        {"ICPosition", {{"Longitude", "118.72"}, {"Latitude", "32.02"}}}},
                       {{"HireCycleName", "租车点"},
                        {"HireCycleMemo", "24小时"},
                        {"HireCyclePosition", {{"Longitude", 118.73}, {"Latitude", 32.03}}}}};
  // Eight entries that are records of no kind, some of them close to one: a station whose name is
  // null, a recharge point with an empty name, a bicycle entry without a name, and a readable
  // station nested one array too deep.
  const Json hostile = Json::array({Json::object(),
                                    nullptr,
                                    3,
                                    "x",
                                    Json::array({good[0]}),
                                    {{"StationName", nullptr}, {"StationMemo", "北口"}},
                                    {{"ICPosName", ""}, {"Address", "中山路2号"}},
                                    {{"HireCycleMemo", "24小时"}, {"Address", "中山路"}}});
  struct Case {
    const char* category;
    const char* url;
    const char* name;
    const char* detail;
  };
  // The panel has no button for bicycles: the rider types the category.
  const Case cases[] = {{"公交站点", kStations, "鼓楼", "北口"},
                        {"IC卡充值点", "http://bus.test/BusService/Query_NearbyICInfo/*", "邮局", "地址：中山路2号"},
                        {"自行车租赁", kNearInfo, "租车点", "24小时"}};
  const auto search = [this](const Case& c) {
    // This compares pointers, not texts. It works because the table took its address from
    // kNearInfo itself; an equal literal written out there might not match.
    if (c.url == kNearInfo) {
      field(NearByBuildingPage::kPlaceFieldTag)->setText(c.category);
      page->SearchPlace(*std::make_shared<ui::Button>(ui::Rect{}));
    } else {
      openCategories();
      pressText(c.category);
    }
    advance(1);
  };
  openLocated();
  for (std::size_t kind = 0; kind < std::size(cases); ++kind) {
    const Case& c = cases[kind];
    SCOPED_TRACE(c.category);
    // The other kinds' places are no places of this one.
    Json reply = hostile;
    // The reply now has eleven entries, the eight unreadable ones and one record of each kind, of
    // which a single row may remain.
    for (const Json& entry : good) reply.push_back(entry);
    transport().reply(c.url, reply.dump());
    search(c);
    auto list = pushedList<OtherNearByListPage>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->frame().table()->numberOfRows(0), 1);
    EXPECT_TRUE(driver.isTextShown(c.name));
    EXPECT_TRUE(driver.isTextShown(c.detail));
    EXPECT_FALSE(driver.isTextShown("暂无简介"));
    ASSERT_TRUE(driver.selectRow(0, 0)) << driver.lastError();
    advance(1);
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_EQ(panelTitle(), c.name);

    transport().reply(c.url, hostile.dump());
    search(c);
    EXPECT_EQ(lastToast(), "未查询到符合条件的结果");
    EXPECT_EQ(navigation->topViewController(), page);
    // The search before had found a place, so the empty list also shows that old results are not
    // kept.
    EXPECT_TRUE(page->infoArray().empty());
  }
}

// Mended: a failed reply, an error status or a body that is not the list
// is a failure, never an empty answer.
TEST_F(NearByBuildingPagePageTest, FailuresKeepThePanelAndTheResultButtonHidden) {
  struct Case {
    const char* name;
    bool fails;
    int status;
    const char* body;
  };
  // The body "[]" would be a proper empty list, so in that case the status alone makes it a
  // failure. In the third case the JSON is readable, but it is an object and not a list.
  const Case cases[] = {
      {"no reply", true, 0, ""},
      {"error status", false, 500, "[]"},
      {"not a list", false, 200, "{\"StationName\": \"鼓楼\"}"},
      {"garbage", false, 200, "<html>"},
  };
  openLocated();
  for (const auto& c : cases) {
    openCategories();
    if (c.fails)
      transport().fail(kStations);
    else
      transport().reply(kStations, c.body, c.status);
    pressText("公交站点");
    advance(16);
    EXPECT_EQ(lastToast(), "网络连接不畅") << c.name;
    EXPECT_TRUE(categoryPanelShown()) << c.name;
    EXPECT_TRUE(page->infoArray().empty()) << c.name;
    EXPECT_FALSE(overlay()) << c.name;
    EXPECT_TRUE(tagged(NearByBuildingPage::kResultButtonTag)->isHidden()) << c.name;
    EXPECT_EQ(navigation->topViewController(), page) << c.name;
    // A failure leaves the panel standing, so its veil and panel are taken off here to let the
    // next case open its own.
    page->view()->viewWithTag(NearbyCategoryPanel::kVeilTag)->removeFromSuperview();
    page->view()->viewWithTag(NearbyCategoryPanel::kPanelTag)->removeFromSuperview();
  }
}

TEST_F(NearByBuildingPagePageTest, PlaceCategoriesAndTheKeywordSearchAroundThePanelPoint) {
  openLocated();
  tapPlace(kPlace);
  advance(1);
  openCategories();
  // The keyword field is still empty, so the page asks for a keyword and sends nothing.
  pressText("搜索");
  EXPECT_EQ(lastToast(), "请输入关键字");
  EXPECT_TRUE(placeRequests().empty());

  answerPlaces({"工商银行", "农业银行"});
  pressText("银行");
  advance(1);
  ASSERT_EQ(placeRequests().size(), 2u) << "the search, then the list's first page";
  // The escaped bytes are the UTF-8 form of 银行. The latitude checked next is the panel point's
  // 32.06 in single precision, not the rider's 32.05.
  EXPECT_NE(placeRequests()[0].find("keyword=%E9%93%B6%E8%A1%8C"), std::string::npos) << placeRequests()[0];
  EXPECT_NE(placeRequests()[0].find("lat=32.060001"), std::string::npos) << placeRequests()[0];
  EXPECT_EQ(page->busOrICOrCycle(), 5);
  EXPECT_FALSE(categoryPanelShown());
  auto list = pushedList<SearchListPage>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->searchKeyword(), "银行");
  // Row 1 is the second place, so a page that handed back the first one would fail.
  list->didSelectRow(*list->frame().table(), {0, 1});
  advance(1);
  EXPECT_EQ(panelTitle(), "农业银行");
  EXPECT_EQ(panelDetail(), "农业银行路1号");
  EXPECT_DOUBLE_EQ(page->mapTapPos().latitude, 32.041);

  openCategories();
  // Without this, the first recorded request would still be the one for the banks.
  transport().clearRecord();
  answerPlaces({"面馆"});
  field(NearByBuildingPage::kKeywordFieldTag)->setText("面");
  pressText("搜索");
  EXPECT_FALSE(overlay()) << "the keyword search shows no overlay";
  advance(1);
  EXPECT_EQ(page->busOrICOrCycle(), 8);
  EXPECT_NE(placeRequests()[0].find("lat=32.041000"), std::string::npos) << "around the new panel point";
  EXPECT_TRUE(pushedList<SearchListPage>());
}

TEST_F(NearByBuildingPagePageTest, MapKitAnswersWithoutPlacesToastByCode) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    const char* toast;
  };
  // An answer without places and a 404 are told differently: the first asks the rider to wait or
  // locate again, the second says that nothing was found. A 500 is a network failure.
  const Case cases[] = {
      {"no place on the page", 200, placesPage({}), "请稍等或位置改变后重新定位!"},
      {"no result", 404, "", "未查询到符合条件的结果"},
      {"server error", 500, "", "网络连接不畅"},
  };
  openLocated();
  for (const auto& c : cases) {
    openCategories();
    transport().reply(kPlacesUrl, c.body, c.status);
    pressText("美食");
    advance(1);
    EXPECT_EQ(lastToast(), c.toast) << c.name;
    EXPECT_FALSE(overlay()) << c.name;
    EXPECT_TRUE(categoryPanelShown()) << c.name;
    EXPECT_EQ(navigation->topViewController(), page) << c.name;
    // None of these answers closes the panel, so it is removed before the next round opens
    // another.
    page->categoryPanel()->remove();
  }
}

// --- The typed search ---

TEST_F(NearByBuildingPagePageTest, TypedCategoryNamesAskTheServiceAroundTheLastKnownPosition) {
  openLocated();
  tapPlace(kPlace);
  advance(1);
  // An ideographic space leads and a plain one follows. Neither appears in the request's pname, so
  // both kinds are trimmed before the name is compared and sent.
  field(NearByBuildingPage::kPlaceFieldTag)->setText("\u3000自行车租赁 ");
  transport().reply(kNearInfo, Json::array({Json{{"HireCycleName", "租车点"}}}).dump());
  page->SearchPlace(*std::make_shared<ui::Button>(ui::Rect{}));
  advance(1);
  ASSERT_EQ(serviceSearches().size(), 1u);
  // The place tapped before is at 32.06, yet the request carries the rider's 32.05: a typed search
  // ignores the panel point.
  EXPECT_EQ(serviceSearches()[0],
            "http://bus.test/BusService/Query_NearInfo/?pname=%E8%87%AA%E8%A1%8C%E8%BD%A6%E7%A7%9F%E8%B5%81"
            "&Longitude=118.790000&Latitude=32.050000&Range=1000");
  auto list = pushedList<OtherNearByListPage>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->busOrICOrCycle(), 2);
  navigation->popViewController(false);

  field(NearByBuildingPage::kPlaceFieldTag)->setText("美食");
  answerPlaces({"面馆"});
  page->SearchPlace(*std::make_shared<ui::Button>(ui::Rect{}));
  advance(1);
  EXPECT_NE(placeRequests()[0].find("lat=32.050000"), std::string::npos) << "not around the panel point";
  EXPECT_EQ(page->busOrICOrCycle(), 3);
  ASSERT_TRUE(pushedList<SearchListPage>());
  EXPECT_EQ(pushedList<SearchListPage>()->searchKeyword(), "美食");
  navigation->popViewController(false);

  // Blanks alone trim to nothing and are refused. The result button is hidden again afterwards,
  // although the search before had found a place.
  field(NearByBuildingPage::kPlaceFieldTag)->setText(" \t ");
  page->SearchPlace(*std::make_shared<ui::Button>(ui::Rect{}));
  EXPECT_EQ(lastToast(), "请输入需要搜索的地点");
  EXPECT_TRUE(tagged(NearByBuildingPage::kResultButtonTag)->isHidden());
}

// Mended: only the newest search is answered, with the kind it asked for.
TEST_F(NearByBuildingPagePageTest, ANewSearchSupersedesTheOneRunning) {
  openLocated();
  openCategories();
  // The three answers are timed to cross. This one is due at 2 seconds, while the two searches
  // started at 0.5 are both due at 1.5, so the first search would answer last.
  transport().replyAfter(kPlacesUrl, 2, placesPage({"面馆"}));
  pressText("美食");
  advance(0.5);
  transport().replyAfter(kStations, 1, "[]");
  // The action is sent to the button itself, so an overlay from the running search cannot take the
  // touch.
  page->categoryPanel()->categoryButton(NearbySearchKind::kStations)->sendActions(ui::ControlEvent::TouchUpInside);
  transport().replyAfter(kNearInfo, 1, Json::array({station("鼓楼", "北口", 32.01, 118.71)}).dump());
  field(NearByBuildingPage::kPlaceFieldTag)->setText("公交站点");
  page->SearchPlace(*std::make_shared<ui::Button>(ui::Rect{}));
  advance(3);
  const auto shown = toasts();
  // The station search was scripted to find nothing, so had it been answered, its toast would be
  // among these.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "未查询到符合条件的结果"), 0)
      << "the superseded station search was not answered";
  auto list = pushedList<OtherNearByListPage>();
  ASSERT_TRUE(list) << "the place answer of the first search did not open its list";
  EXPECT_EQ(list->busOrICOrCycle(), 0);
  EXPECT_EQ(list->poiList().size(), 1u);
  EXPECT_FALSE(overlay());
}

}  // namespace
