/*
 * Checks what a tap on the map tells the delegate: a blank spot, a named place or, when an
 * annotation is hit, neither of them. The fixture serves a small city through the fake transport,
 * showMap puts a map in the window and lets the city arrive, and onScreen finds the window point
 * at which the driver taps. A separate test gives malformed place lists to the city parser and
 * checks that the rest of the city is still read.
 */
#include "UiFixture.h"
#include "mapkit/CityMap.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/MapView.h"
#include "mapkit/Mercator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using mapkit::MapView;

constexpr const char* kMapServer = "http://map.test/";
constexpr Coordinate2D kPark{32.041, 118.785};

// A small city: one street, and places of every shape the server might send.
std::string cityBody(const nlohmann::json& places) {
  // The empty lists are spelled json::array() because empty braces would not make an array.
  nlohmann::json city = {{"streets", {{{"name", "中山路"}, {"points", {{118.77, 32.04}, {118.80, 32.04}}}}}},
                         {"blocks", nlohmann::json::array()},
                         {"water", nlohmann::json::array()},
                         {"parks", nlohmann::json::array()}};
  // A null argument leaves the key out altogether; any other value is sent as it is, even in the
  // wrong shape.
  if (!places.is_null()) city["places"] = places;
  return city.dump();
}

// Only the first entry is usable. The others have an empty name, no location, a number for a name,
// no object at all, or a longitude given as text.
nlohmann::json places() {
  return nlohmann::json::array({{{"name", "鼓楼公园"}, {"location", {kPark.longitude, kPark.latitude}}},
                                {{"name", ""}, {"location", {118.78, 32.04}}},
                                {{"name", "无坐标"}},
                                {{"name", 7}, {"location", {118.78, 32.04}}},
                                "不是地点",
                                {{"name", "坐标错"}, {"location", {"118", 32.0}}}});
}

class Taps : public mapkit::MapViewDelegate {
 public:
  std::shared_ptr<mapkit::AnnotationView> viewForAnnotation(MapView&, const std::shared_ptr<mapkit::Annotation>& annotation) override {
    // Callouts are allowed so that tapping an annotation opens a bubble, which a later tap beside
    // it can close.
    auto view = std::make_shared<mapkit::AnnotationView>(annotation, "pin");
    view->setCanShowCallout(true);
    return view;
  }
  void onClickedMapBlank(MapView&, Coordinate2D coordinate) override { blanks.push_back(coordinate); }
  void onClickedMapPoi(MapView&, const mapkit::MapPoi& place) override { pois.push_back(place); }
  // A tap on the map lands in one of these two lists, so the tests check that the other has not
  // grown.
  std::vector<Coordinate2D> blanks;
  std::vector<mapkit::MapPoi> pois;
};

class MapTapTest : public UiFixture {
 protected:
  MapTapTest() {
    mapkit::CityMapStore::shared().configure(kMapServer, "南京市");
    // Must be scripted before a map is shown, since the map's request for its city is answered
    // from this rule.
    transport().reply(std::string(kMapServer) + "map/city/*", cityBody(places()));
  }

  std::shared_ptr<MapView> showMap(double zoom) {
    auto page = std::make_shared<ui::ViewController>();
    show(page);
    auto map = std::make_shared<MapView>(page->view()->bounds());
    map->setDelegate(taps);
    page->view()->addSubview(map);
    map->setCenterCoordinate({32.04, 118.785});
    map->setZoomLevel(zoom);
    // Gives the city's reply time to arrive; until then there are no places to tap.
    advance(0.1);
    return map;
  }
  static ui::Point onScreen(const MapView& map, Coordinate2D coordinate) {
    // convertCoordinate answers in the map's own coordinates while the driver taps in the
    // window's, so the origin of the map's frame is added.
    const ui::Point at = map.convertCoordinate(coordinate);
    const ui::Rect frame = map.frameInWindow();
    return {frame.x() + at.x, frame.y() + at.y};
  }

  std::shared_ptr<Taps> taps = std::make_shared<Taps>();
};

TEST(CityMapPlacesTest, KeepsThePlacesOfAGoodShapeAndTheMapWhateverTheRest) {
  const auto map = mapkit::CityMap::fromJson(cityBody(places()));
  ASSERT_TRUE(map);
  ASSERT_EQ(map->places().size(), 1u);
  EXPECT_EQ(map->places()[0].name, "鼓楼公园");
  // Places are kept as projected map points; the way back rounds, hence a tolerance instead of
  // equality.
  const Coordinate2D back = mapkit::Mercator::coordinateForMapPoint(map->places()[0].point);
  EXPECT_NEAR(back.latitude, kPark.latitude, 1e-9);
  EXPECT_EQ(map->streets().size(), 1u);

  // In turn: no key at all, a text and an object where a list belongs. Each gives a city with no
  // places, not a failed parse.
  for (const nlohmann::json& none : {nlohmann::json(nullptr), nlohmann::json("places"), nlohmann::json::object()}) {
    const auto without = mapkit::CityMap::fromJson(cityBody(none));
    ASSERT_TRUE(without) << none;
    EXPECT_TRUE(without->places().empty()) << none;
  }
}

TEST_F(MapTapTest, ATapOnTheMapTellsTheCoordinateAndOneOnALabelThePlace) {
  auto map = showMap(16);
  const ui::Point blank = onScreen(*map, {32.039, 118.783});
  ASSERT_TRUE(driver.tapAt(blank)) << driver.lastError();
  ASSERT_EQ(taps->blanks.size(), 1u);
  EXPECT_NEAR(taps->blanks[0].latitude, 32.039, 1e-4);
  EXPECT_NEAR(taps->blanks[0].longitude, 118.783, 1e-4);
  EXPECT_TRUE(taps->pois.empty());

  // The label stands above the place's dot.
  const ui::Point dot = onScreen(*map, kPark);
  // The second point is 15 to the right of the dot and 10 above it, on the lettering. Both taps
  // must name the same place and add nothing to the blanks.
  for (const ui::Point at : {dot, ui::Point{dot.x + 15, dot.y - 10}}) {
    ASSERT_TRUE(driver.tapAt(at)) << driver.lastError();
  }
  ASSERT_EQ(taps->pois.size(), 2u);
  EXPECT_EQ(taps->pois[1].text, "鼓楼公园");
  EXPECT_NEAR(taps->pois[1].pt.longitude, kPark.longitude, 1e-9);
  EXPECT_EQ(taps->blanks.size(), 1u);
}

TEST_F(MapTapTest, WithoutLetteringAPlaceIsPlainMap) {
  // At zoom 13 the park's name is not lettered, so a tap on the very coordinate that names it at
  // zoom 16 is reported as blank.
  auto map = showMap(13);
  ASSERT_TRUE(driver.tapAt(onScreen(*map, kPark))) << driver.lastError();
  EXPECT_TRUE(taps->pois.empty());
  EXPECT_EQ(taps->blanks.size(), 1u);
}

TEST_F(MapTapTest, PansPinchesAndAnnotationTapsAreNoMapTaps) {
  auto map = showMap(16);
  ASSERT_TRUE(driver.drag(map->frameInWindow().center(), {80, 30})) << driver.lastError();
  ASSERT_TRUE(driver.pinch(map->frameInWindow().center(), 2)) << driver.lastError();
  auto pin = std::make_shared<mapkit::Annotation>();
  // Read after the drag and the pinch have moved the map, so the pin stands in the middle of what
  // is shown now and gets a view.
  pin->setCoordinate(map->centerCoordinate());
  pin->setTitle("中山路1号");
  map->addAnnotation(pin);
  const auto view = map->viewForAnnotation(*pin);
  ASSERT_TRUE(view);
  ASSERT_TRUE(driver.tapAt(view->frameInWindow().center())) << driver.lastError();
  EXPECT_EQ(map->selectedAnnotation(), pin);
  // Covers the drag, the pinch and the tap on the pin together: none of them may have reached
  // either list.
  EXPECT_TRUE(taps->blanks.empty());
  EXPECT_TRUE(taps->pois.empty());

  // A tap beside it closes the bubble, and is a map tap.
  ASSERT_TRUE(driver.tapAt({20, 500})) << driver.lastError();
  EXPECT_EQ(map->selectedAnnotation(), nullptr);
  EXPECT_EQ(taps->blanks.size(), 1u);
}

}  // namespace
