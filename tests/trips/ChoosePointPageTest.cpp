/*
 * Drives the point-choosing map page through its map callbacks and checks where the map centres,
 * what the pin says and what gets posted. A tap on the map asks the geocoder, and the pin then
 * takes the address and location of the answer, not the tapped point. Tapping that pin's bubble
 * posts a record and returns to the root page, and the fixture's observer turns the note back into
 * a MapPointRecord in `posted`. Answers and page changes need the loop to run, so checks on them
 * come after an advance. The last test needs no page and checks the record's text form.
 */
#include <gtest/gtest.h>

#include "ChoosePointPage.h"
#include "DemoPoiObject.h"
#include "MapPointRecord.h"
#include "PointSearchFixture.h"
#include "mapkit/Annotation.h"
#include "mapkit/AnnotationView.h"
#include "mapkit/DeviceLocation.h"
#include "mapkit/MapView.h"
#include "ui/Button.h"
#include "ui/NotificationCenter.h"

namespace {

constexpr const char* kGeocoder = "http://bus.test/map/reversegeocode/*";

// The geocoder's answer: the address lies a little north-east of the point asked for.
std::string addressNear(const std::string& url) {
  // The 4 skips "lat=", and stod stops at the first character that is no part of a number, such as
  // "&". Without the parameter, npos + 4 wraps round to 3 and stod throws on the rest of the
  // address.
  const double lat = std::stod(url.substr(url.find("lat=") + 4));
  const double lon = std::stod(url.substr(url.find("lon=") + 4));
  // The location is written longitude first, the reverse of the {latitude, longitude} pairs the
  // tests use. The shift tells the two points apart: a tap at 32.04, 118.78 comes back as 32.0402,
  // 118.7801.
  return Json{{"location", {lon + 0.0001, lat + 0.0002}}, {"address", "中山路12号"}, {"poiList", Json::array()}}.dump();
}

class ChoosePointPageTest : public PointSearchFixture {
 protected:
  ChoosePointPageTest() {
    transport().replyWith(kGeocoder, addressNear);
    // The callback captures this fixture while the notification centre is shared between tests, so
    // the destructor has to remove it. The receiver already exists here because members are
    // initialised before the constructor's body runs.
    observer = ui::NotificationCenter::defaultCenter().addObserver(
        receiver, MapPointRecord::kNotification,
        [this](const ui::NotificationCenter::Notification& note) { posted.push_back(MapPointRecord::fromJson(note.userInfo)); });
  }
  ~ChoosePointPageTest() override { ui::NotificationCenter::defaultCenter().removeObserver(observer); }

  // Pushes the page above the root, so a test can tell from the top controller whether the page
  // has closed itself. isStart ends up in the posted record as "1" or "0".
  std::shared_ptr<ChoosePointPage> open(bool isStart) {
    auto page = std::dynamic_pointer_cast<ChoosePointPage>(ChoosePointPage::make(ChoosePointPageLink{.isStart = isStart}));
    navigation->pushViewController(page, false);
    advance(0.5);
    return page;
  }
  // The pin may lie off screen (the map has moved): its bubble is tapped as the map reports it.
  void tapBubble(ChoosePointPage& page) {
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(page.pin());
    mapkit::AnnotationView view(page.pin(), "pin");
    page.annotationViewForBubbleTapped(*page.mapView(), view);
    advance(0.5);
  }

  std::shared_ptr<ui::ViewController> receiver = std::make_shared<ui::ViewController>();
  ui::NotificationCenter::ObserverId observer = 0;
  std::vector<MapPointRecord> posted;
};

TEST_F(ChoosePointPageTest, OpensOnTheCityCentreAndMovesToTheFirstFix) {
  auto page = open(true);
  EXPECT_EQ(page->title(), "地图选点");
  EXPECT_EQ(page->mapView()->zoomLevel(), 14);
  EXPECT_NEAR(page->mapView()->centerCoordinate().latitude, kConfiguredLat, 1e-9);
  EXPECT_NEAR(page->mapView()->centerCoordinate().longitude, kConfiguredLon, 1e-9);
  EXPECT_FALSE(page->pin()) << "no pin claims the rider is where nobody knows";

  // With neither a fix nor a last known position, the page has shown the configured centre so far.
  // The first fix moves the map and sets the pin.
  mapkit::DeviceLocation::shared().moveTo({32.05, 118.79});
  advance(0.5);
  EXPECT_NEAR(page->mapView()->centerCoordinate().latitude, 32.05, 1e-9);
  ASSERT_TRUE(page->pin());
  EXPECT_EQ(page->pin()->subtitle(), "我的位置");
  EXPECT_DOUBLE_EQ(page->pin()->coordinate().longitude, 118.79);
  EXPECT_EQ(page->mapView()->annotations().size(), 1u);

  // Later fixes leave the map where the rider looks.
  mapkit::DeviceLocation::shared().moveTo({32.06, 118.80});
  advance(0.5);
  EXPECT_NEAR(page->mapView()->centerCoordinate().latitude, 32.05, 1e-9);
}

TEST_F(ChoosePointPageTest, OpensOnTheLastKnownPositionWhoseBubbleDoesNothing) {
  // Must be set before the page opens, since the opening position and pin are taken from it.
  DemoPoiObject::sharedDemoPoiObject().setNowlocation({32.04, 118.78});
  auto page = open(true);
  EXPECT_EQ(page->selectAddr(), "我的位置");
  EXPECT_NEAR(page->mapView()->centerCoordinate().latitude, 32.04, 1e-9);
  EXPECT_NEAR(page->mapView()->centerCoordinate().longitude, 118.78, 1e-9);
  ASSERT_TRUE(page->pin());
  EXPECT_EQ(page->pin()->subtitle(), "我的位置");
  EXPECT_DOUBLE_EQ(page->pin()->coordinate().latitude, 32.04);
  EXPECT_EQ(page->mapView()->selectedAnnotation(), page->pin());
  // This pin marks the rider's own position, so its bubble neither posts a record nor closes the
  // page.
  tapBubble(*page);
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(navigation->topViewController(), page);

  // A tap comes before the first fix: the fix does not take the map away.
  page->onClickedMapBlank(*page->mapView(), {32.041, 118.781});
  mapkit::DeviceLocation::shared().moveTo({32.07, 118.82});
  advance(0.5);
  EXPECT_EQ(page->pin()->title(), "中山路12号");
  // 32.041 from the tap plus the geocoder's 0.0002; had the fix won, the centre would be at 32.07.
  EXPECT_NEAR(page->mapView()->centerCoordinate().latitude, 32.0412, 1e-9);

  auto zoomIn = std::dynamic_pointer_cast<ui::Button>(page->view()->viewWithTag(ChoosePointPage::kZoomInTag));
  auto zoomOut = std::dynamic_pointer_cast<ui::Button>(page->view()->viewWithTag(ChoosePointPage::kZoomOutTag));
  ASSERT_TRUE(zoomIn && zoomOut);
  EXPECT_EQ(zoomIn->frame().y(), 568 - 256);
  EXPECT_EQ(zoomOut->frame().y(), 568 - 207);
  // From the opening level 14: two steps in and one out give 15.
  page->ZoomIn(*zoomIn);
  page->ZoomIn(*zoomIn);
  page->ZoomOut(*zoomOut);
  EXPECT_EQ(page->mapView()->zoomLevel(), 15);
}

TEST_F(ChoosePointPageTest, TheBubbleHandsOverTheGeocodedPointOfThePinNotTheMapCentre) {
  auto page = open(true);
  page->onClickedMapBlank(*page->mapView(), {32.04, 118.78});
  advance(0.5);
  ASSERT_TRUE(page->pin());
  EXPECT_EQ(page->pin()->title(), "中山路12号");
  EXPECT_EQ(page->mapView()->annotations().size(), 1u) << "the initial pin is gone";
  EXPECT_NEAR(page->mapView()->centerCoordinate().latitude, 32.0402, 1e-9);

  // The rider moves the map before tapping the bubble.
  page->mapView()->setCenterCoordinate({32.1, 118.9});
  // The map now centres on 32.1, 118.9, so a record built from the centre would fail the checks
  // below.
  tapBubble(*page);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].addr, "中山路12号");
  // Coordinates travel as text with five decimals, hence the trailing zero after 32.0402.
  EXPECT_EQ(posted[0].latitude, "32.04020");
  EXPECT_EQ(posted[0].longitude, "118.78010");
  EXPECT_EQ(posted[0].isStart, "1");
  EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(ChoosePointPageTest, AFailedLookupLeavesNoPinAndKeepsTheEarlierAddress) {
  auto page = open(false);
  page->onClickedMapPoi(*page->mapView(), mapkit::MapPoi{"鼓楼公园", {32.04, 118.78}});
  advance(0.5);
  // The place tapped has a name of its own, but the address kept is the geocoder's.
  EXPECT_EQ(page->selectAddr(), "中山路12号");
  transport().reply(kGeocoder, "{}", 500);
  page->onClickedMapBlank(*page->mapView(), {32.05, 118.79});
  advance(0.5);
  // The second lookup fails after the first one had set a pin: that pin goes too, while the
  // address text stays.
  EXPECT_FALSE(page->pin());
  EXPECT_TRUE(page->mapView()->annotations().empty());
  EXPECT_EQ(page->selectAddr(), "中山路12号");
  EXPECT_TRUE(posted.empty());
}

TEST_F(ChoosePointPageTest, LeavingByTheBackButtonPostsNothing) {
  auto page = open(false);
  // A point has been chosen and geocoded by now, so it is the way of leaving that decides whether
  // a record is posted.
  page->onClickedMapBlank(*page->mapView(), {32.04, 118.78});
  advance(0.5);
  page->goBackBtnPressed();
  advance(0.5);
  EXPECT_EQ(navigation->topViewController(), root);
  EXPECT_TRUE(posted.empty());
}

TEST(MapPointRecordTest, WritesFiveDecimalsAndTheEnd) {
  // The sixth decimal is 4 in both numbers, so 32.0400049 becomes 32.04000 and 120.382994 becomes
  // 120.38299.
  const MapPointRecord record = MapPointRecord::make("中山路12号", {32.0400049, 120.382994}, false);
  EXPECT_EQ(record.longitude, "120.38299");
  EXPECT_EQ(record.latitude, "32.04000");
  EXPECT_EQ(record.isStart, "0");
  EXPECT_EQ(MapPointRecord::fromJson(record.toJson()).addr, "中山路12号");
  // JSON of the wrong kind gives an empty record instead of throwing.
  EXPECT_EQ(MapPointRecord::fromJson(Json::array()).addr, "");
}

}  // namespace
