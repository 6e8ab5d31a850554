/*
 * Puts the locator's view into a host page, moves the device and checks what the locator keeps. A
 * fix other than 0, 0 is sent to the geocoder; an answer with places stores the address's location
 * in the shared DemoPoiObject and replaces the one mark on the map, and the second such fix stops
 * the service. A geocoder that fails shows up as a toast, while a missing position or a request
 * that cannot be sent leaves only a console line. Fixes are delivered when the loop advances, so a
 * position set before embed counts as the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ConsoleRecorder.h"
#include "DemoPoiObject.h"
#include "MapLocationViewController.h"
#include "UiFixture.h"
#include "mapkit/Annotation.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/DeviceLocation.h"
#include "mapkit/LocationService.h"
#include "mapkit/MapView.h"
#include "ui/Application.h"

namespace {

constexpr const char* kGeocoder = "http://bus.test/map/reversegeocode/*";

// The geocoder's answer: the address lies a little north-east of the point
// asked for, with the places given.
std::string answerFor(const std::string& url, const std::vector<std::string>& places) {
  const auto lat = std::stod(url.substr(url.find("lat=") + 4));
  const auto lon = std::stod(url.substr(url.find("lon=") + 4));
  Json poiList = Json::array();
  // The places lie at the point asked for, without the shift, so a test can tell whether the
  // address's location or a place's was kept.
  for (const auto& name : places) poiList.push_back({{"name", name}, {"location", {lon, lat}}});
  return Json{{"location", {lon + 0.0001, lat + 0.0002}}, {"address", "中山路12号"}, {"poiList", poiList}}.dump();
}

// A host page that adds the locator's view to its own, as the bus query home does.
class MapLocationViewControllerPageTest : public UiFixture {
 protected:
  MapLocationViewControllerPageTest() {
    mapkit::CityMapStore::shared().configure(kServer, "南京市");
    // The usual answer has two places, the first of which becomes the mark's title. Tests that
    // need another answer set it before they embed the locator.
    transport().replyWith(kGeocoder, [](const std::string& url) { return answerFor(url, {"鼓楼", "新街口"}); });
    host = std::make_shared<ui::ViewController>();
    show(host);
  }

  // The host is given the view alone; the returned pointer is what the test holds the locator by.
  std::shared_ptr<MapLocationViewController> embed() {
    auto locator = std::dynamic_pointer_cast<MapLocationViewController>(
        MapLocationViewController::make(MapLocationViewControllerLink{}));
    host->view()->addSubview(locator->view());
    advance(0.5);
    return locator;
  }
  static void moveTo(double latitude, double longitude) {
    mapkit::DeviceLocation::shared().moveTo({latitude, longitude});
  }
  std::size_t geocodeRequests() { return transport().requestedUrlsContaining("reversegeocode").size(); }
  // Reads shared state, which outlives a locator and can be set before one is made.
  static Coordinate2D known() { return DemoPoiObject::sharedDemoPoiObject().nowlocation(); }
  std::vector<std::string> toasts() const {
    std::vector<std::string> texts;
    for (const auto& toast : ui::Application::shared().toasts()) texts.push_back(toast.text);
    return texts;
  }
  // Requires the line break after the text, so a longer line that merely begins with it does not
  // match. What stands before the text is not checked.
  bool logged(const std::string& line) const {
    const std::string text = console.text();
    return text.find(line + "\n") != std::string::npos;
  }

  ConsoleRecorder console;
  std::shared_ptr<ui::ViewController> host;
};

TEST_F(MapLocationViewControllerPageTest, KeepsTheGeocodedPlaceOfTwoFixesThenStopsForGood) {
  moveTo(32.04, 118.78);
  auto locator = embed();
  EXPECT_TRUE(logged("start locate"));
  EXPECT_TRUE(logged("反geo检索发送成功"));
  // Counts the fix just handled; the next one brings the service to a stop.
  EXPECT_EQ(locator->seletNum(), 1);
  // The address's location, not the raw fix.
  EXPECT_DOUBLE_EQ(known().latitude, 32.0402);
  EXPECT_DOUBLE_EQ(known().longitude, 118.7801);
  ASSERT_TRUE(locator->annotationTitle());
  EXPECT_EQ(locator->annotationTitle()->title(), "鼓楼");
  EXPECT_EQ(locator->mapView()->annotations().size(), 1u);

  moveTo(32.05, 118.79);
  advance(0.5);
  EXPECT_TRUE(logged("stop locate"));
  EXPECT_FALSE(locator->locService()->isRunning());
  // 32.05 plus the shift of 0.0002: the second answer replaces the first.
  EXPECT_DOUBLE_EQ(known().latitude, 32.0502);
  EXPECT_EQ(locator->mapView()->annotations().size(), 1u) << "the mark is replaced";

  moveTo(32.06, 118.80);
  advance(0.5);
  // The third move asks nothing of the geocoder, as the service has stopped.
  EXPECT_EQ(geocodeRequests(), 2u);
  EXPECT_DOUBLE_EQ(known().latitude, 32.0502);
  EXPECT_TRUE(toasts().empty());
}

TEST_F(MapLocationViewControllerPageTest, AnAnswerWithoutPlacesLeavesThePositionAndItsMarkAtZero) {
  transport().replyWith(kGeocoder, [](const std::string& url) { return answerFor(url, {}); });
  moveTo(32.04, 118.78);
  auto locator = embed();
  // The answer does carry an address and a location, but without places the location is not taken
  // over. The mark is still set, at 0, 0, and no toast appears.
  EXPECT_EQ(known().longitude, 0);
  ASSERT_TRUE(locator->annotationTitle());
  EXPECT_EQ(locator->annotationTitle()->coordinate().latitude, 0);
  EXPECT_EQ(locator->annotationTitle()->coordinate().longitude, 0);
  EXPECT_TRUE(toasts().empty());
}

TEST_F(MapLocationViewControllerPageTest, AFailedGeocodingToastsAndKeepsTheLastKnownPosition) {
  DemoPoiObject::sharedDemoPoiObject().setNowlocation({31.5, 120.3});
  // Each round makes a new locator, because one that has had its fixes would not ask again.
  for (int status : {404, 500}) {
    transport().reply(kGeocoder, R"({"error": "no address here"})", status);
    moveTo(32.04, 118.78);
    auto locator = embed();
    EXPECT_EQ(toasts().back(), "获取位置失败") << status;
    EXPECT_DOUBLE_EQ(known().latitude, 31.5) << status;
  }
  transport().fail(kGeocoder);
  auto locator = embed();
  // One toast each for 404, for 500 and for the request that got no answer; the stored position
  // survives all three.
  EXPECT_EQ(toasts().size(), 3u);
  EXPECT_DOUBLE_EQ(known().longitude, 120.3);
}

TEST_F(MapLocationViewControllerPageTest, WithoutAPositionOrAMapServerItOnlyWritesWhyToTheConsole) {
  auto waiting = embed();
  EXPECT_TRUE(logged("location error"));
  EXPECT_EQ(geocodeRequests(), 0u);

  // Without a server address the fix arrives but no request goes out. The fix is counted all the
  // same, as seletNum shows.
  mapkit::CityMapStore::shared().configure("", "南京市");
  moveTo(32.04, 118.78);
  advance(0.5);
  EXPECT_TRUE(logged("反geo检索发送失败"));
  EXPECT_EQ(geocodeRequests(), 0u);
  EXPECT_EQ(waiting->seletNum(), 1);
}

TEST_F(MapLocationViewControllerPageTest, AFirstFixAtZeroDoesNotCountSoTheNextOneKeepsTheServiceRunning) {
  // A position of 0, 0 is passed over, so the move to 32.04 counts as the first fix and the one to
  // 32.05 as the second, which stops the service.
  moveTo(0, 0);
  auto locator = embed();
  moveTo(32.04, 118.78);
  advance(0.5);
  EXPECT_TRUE(locator->locService()->isRunning());
  EXPECT_EQ(locator->seletNum(), 1);
  moveTo(32.05, 118.79);
  advance(0.5);
  EXPECT_FALSE(locator->locService()->isRunning());
}

TEST_F(MapLocationViewControllerPageTest, ALocatorLetGoHearsNothingMore) {
  transport().replyWith(kGeocoder, [](const std::string& url) { return answerFor(url, {"鼓楼"}); });
  moveTo(32.04, 118.78);
  auto locator = embed();
  // The move is still undelivered when the locator is let go, because the loop has not run. Had it
  // been heard, the stored latitude would be 32.0002.
  moveTo(32.0, 118.0);
  locator->view()->removeFromSuperview();
  locator.reset();
  advance(0.5);
  EXPECT_DOUBLE_EQ(known().latitude, 32.0402);
}

}  // namespace
