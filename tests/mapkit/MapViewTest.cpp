/*
 * Exercises the map view as a whole: the projection beneath it, fitting and gestures, the reuse
 * and stacking of annotation views, bubbles, drawing and the fetch of the city. The fixture serves
 * a demo city through the fake transport, and showMap builds a map at a known centre and zoom and
 * advances the clock so that the city can arrive. RecordingDelegate supplies the annotation views
 * and counts what it is told, and the tests hold those counts against the map's own state. Where
 * drawing matters, the map is rendered into a cairo image surface.
 */
#include "DemoCityMap.h"
#include "UiFixture.h"
#include "mapkit/CityLabels.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/MapView.h"
#include "mapkit/Mercator.h"
#include "ui/Renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

namespace {

using mapkit::Annotation;
using mapkit::AnnotationView;
using mapkit::MapView;
using mapkit::Mercator;

constexpr const char* kMapServer = "http://map.test/";

// Hands out views by identifier, reusing the map's pool, and records what it hears.
class RecordingDelegate : public mapkit::MapViewDelegate {
 public:
  std::shared_ptr<AnnotationView> viewForAnnotation(MapView& map, const std::shared_ptr<Annotation>& annotation) override {
    // The pool is asked first and a view is made only when it has none, so created counts distinct
    // views and asked counts requests. A reused view is not given its new annotation here; the map
    // has to bind it, which the reuse test checks.
    auto view = map.dequeueReusableAnnotationViewWithIdentifier("pin");
    if (!view) {
      view = std::make_shared<AnnotationView>(annotation, "pin");
      view->setCanShowCallout(true);
      ++created;
    }
    const auto layer = layers.find(annotation->title());
    // Set on every request, even to 0, because a reused view may still carry the layer of the mark
    // it served before.
    view->setDisplayLayer(layer == layers.end() ? 0 : layer->second);
    ++asked;
    return view;
  }
  void annotationViewForBubbleTapped(MapView&, AnnotationView& view) override { bubbleTaps.push_back(view.annotation()->title()); }
  void didSelectAnnotationView(MapView&, AnnotationView&) override { ++selections; }
  void regionDidChange(MapView&, bool) override { ++regionChanges; }

  // The display layer of the marks with these titles; 0 for others.
  std::map<std::string, int> layers;
  int created = 0;
  int asked = 0;
  int selections = 0;
  int regionChanges = 0;
  std::vector<std::string> bubbleTaps;
};

class MapViewTest : public UiFixture {
 protected:
  MapViewTest() {
    // The store is shared, so it is pointed at the fake server, and the reply scripted, before any
    // map asks for its city.
    mapkit::CityMapStore::shared().configure(kMapServer, "南京市");
    transport().reply(std::string(kMapServer) + "map/city/*", demoCityMapBody());
  }

  // A map filling the window under a page, with the delegate, centred on the demo city.
  std::shared_ptr<MapView> showMap() {
    auto page = std::make_shared<ui::ViewController>();
    show(page);
    auto map = std::make_shared<MapView>(page->view()->bounds());
    map->setDelegate(delegate);
    page->view()->addSubview(map);
    map->setCenterCoordinate({demoCity().centre.latitude, demoCity().centre.longitude});
    // The gesture test counts from this level: a pinch by 2 must lead from 15 to 16.
    map->setZoomLevel(15);
    // Lets the scripted city reply arrive, so a test finds cityMap() filled when it gets the map.
    advance(0.1);
    return map;
  }

  std::shared_ptr<Annotation> annotationAt(Coordinate2D coordinate, const std::string& title) {
    auto annotation = std::make_shared<Annotation>();
    annotation->setCoordinate(coordinate);
    annotation->setTitle(title);
    return annotation;
  }

  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST(MercatorTest, CoordinatesGoToMapPointsAndBack) {
  // Covers the origin, both hemispheres, a longitude close to the date line and a latitude of 85,
  // just inside the roughly 85.05 degrees where a square Mercator world ends.
  const Coordinate2D cases[] = {{0, 0}, {32.04, 118.78}, {-33.9, 151.2}, {85, -179.9}, {-60, -0.001}};
  for (const Coordinate2D& coordinate : cases) {
    const Coordinate2D back = Mercator::coordinateForMapPoint(Mercator::mapPointForCoordinate(coordinate));
    EXPECT_NEAR(back.latitude, coordinate.latitude, 1e-9);
    EXPECT_NEAR(back.longitude, coordinate.longitude, 1e-9);
  }
  const mapkit::MapPoint origin = Mercator::mapPointForCoordinate({0, 0});
  EXPECT_DOUBLE_EQ(origin.x, Mercator::kWorldSize / 2);
  EXPECT_DOUBLE_EQ(origin.y, Mercator::kWorldSize / 2);
  // North is up: a larger latitude is a smaller y.
  EXPECT_LT(Mercator::mapPointForCoordinate({40, 0}).y, Mercator::mapPointForCoordinate({30, 0}).y);
  // One zoom level up halves the map points under a screen point, so the scale doubles with each
  // level.
  EXPECT_DOUBLE_EQ(Mercator::mapPointsPerScreenPoint(19) * 2, Mercator::mapPointsPerScreenPoint(18));
}

TEST_F(MapViewTest, FittingARectShowsAllOfItAsLargeAsTheViewAllows) {
  auto map = showMap();
  const mapkit::MapPoint a = Mercator::mapPointForCoordinate({32.03, 118.76});
  const mapkit::MapPoint b = Mercator::mapPointForCoordinate({32.05, 118.77});
  // Map y grows southwards, so the northern point has the smaller y. Taking the minimum of each
  // axis and absolute differences gives a proper rect whichever corners a and b are.
  const mapkit::MapRect wanted{{std::min(a.x, b.x), std::min(a.y, b.y)}, std::abs(a.x - b.x), std::abs(a.y - b.y)};
  map->setVisibleMapRect(wanted);
  const mapkit::MapRect shown = map->visibleMapRect();
  EXPECT_NEAR(shown.centre().x, wanted.centre().x, 1);
  EXPECT_NEAR(shown.centre().y, wanted.centre().y, 1);
  // One map point of slack absorbs rounding; without it an exact fit could fail by a fraction.
  EXPECT_GE(shown.width + 1, wanted.width);
  EXPECT_GE(shown.height + 1, wanted.height);
  // Tight in the direction that decides the scale.
  EXPECT_TRUE(std::abs(shown.width - wanted.width) < 1 || std::abs(shown.height - wanted.height) < 1);

  // A single point moves the centre and keeps the zoom level.
  const double zoom = map->zoomLevel();
  map->setVisibleMapRect({a, 0, 0});
  EXPECT_DOUBLE_EQ(map->zoomLevel(), zoom);
  EXPECT_NEAR(map->centerMapPoint().x, a.x, 1e-6);
}

TEST_F(MapViewTest, AnnotationViewsAreAskedOnlyOnScreenAndReusedByIdentifier) {
  auto map = showMap();
  const Coordinate2D centre = map->centerCoordinate();
  std::vector<std::shared_ptr<Annotation>> annotations;
  for (int i = 0; i < 10; ++i) {
    // Steps of 0.0004 degrees keep all ten marks on the screen, the last one 0.0036 degrees north
    // of the centre.
    annotations.push_back(annotationAt({centre.latitude + 0.0004 * i, centre.longitude}, "站" + std::to_string(i)));
  }
  // A whole degree to the north is off the screen, so this one must not lead to a request for a
  // view.
  annotations.push_back(annotationAt({centre.latitude + 1, centre.longitude}, "far away"));
  map->addAnnotations(annotations);
  EXPECT_EQ(delegate->created, 10);
  EXPECT_EQ(map->viewForAnnotation(*annotations.back()), nullptr);
  EXPECT_EQ(map->viewForAnnotation(*annotations[3])->annotation(), annotations[3]);

  // Away from them all and back: the same ten views serve again.
  map->setCenterCoordinate({centre.latitude - 1, centre.longitude});
  map->setCenterCoordinate(centre);
  EXPECT_EQ(delegate->created, 10);
  // Ten requests when the marks were added and ten more on the return. The pool met the second
  // ten, so created stays at 10.
  EXPECT_EQ(delegate->asked, 20);
  for (int i = 0; i < 10; ++i) {
    const auto view = map->viewForAnnotation(*annotations[static_cast<std::size_t>(i)]);
    ASSERT_NE(view, nullptr);
    // A view may come back to another annotation than it had before, so its binding and its
    // position are both checked anew.
    EXPECT_EQ(view->annotation(), annotations[static_cast<std::size_t>(i)]);
    const ui::Point at = map->convertCoordinate(annotations[static_cast<std::size_t>(i)]->coordinate());
    EXPECT_NEAR(view->frame().midX(), at.x, 1e-6);
    EXPECT_NEAR(view->frame().midY(), at.y, 1e-6);
  }
  const auto annotationViews = [&map] {
    // Counts by type, so that other kinds of subview do not disturb the result.
    return std::count_if(map->subviews().begin(), map->subviews().end(),
                         [](const auto& view) { return std::dynamic_pointer_cast<AnnotationView>(view) != nullptr; });
  };
  // The list includes the mark far away, which never had a view; removing it must work all the
  // same.
  map->removeAnnotations(annotations);
  EXPECT_TRUE(map->annotations().empty());
  EXPECT_EQ(annotationViews(), 0);

  // The map's own list handed back removes every one of them.
  map->addAnnotations(annotations);
  map->removeAnnotations(map->annotations());
  EXPECT_TRUE(map->annotations().empty());
  EXPECT_EQ(annotationViews(), 0);
}

// Mended: the names a mark covered were lettered again over it, so a chosen
// point's mark lay under a street's name. Marks stand above the map and its
// names: the mark's red middle shows whole.
TEST_F(MapViewTest, AMarkOnAStreetsNameStandsAboveIt) {
  auto map = showMap();
  const auto city = map->cityMap();
  ASSERT_TRUE(city);
  // Labels are laid out per whole zoom level, so the map's fractional zoom is rounded to pick a
  // set.
  const mapkit::CityLabels& labels = city->labelsAt(static_cast<int>(std::lround(map->zoomLevel())));
  ASSERT_FALSE(labels.streets().empty());
  const mapkit::CityLabels::StreetLabel& name = labels.streets().front();
  // Centres the map on a street's name and puts the mark exactly there, so that lettering drawn
  // later would run across the mark.
  map->setCenterMapPoint(name.centre);
  map->addAnnotation(annotationAt(Mercator::coordinateForMapPoint(name.centre), "鼓楼站"));
  advance(0.1);

  // 640 by 1136 pixels at a scale of 2 hold a window of 320 by 568 points.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 1136);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 2, 2);
  ui::Renderer::render(cr, *window);
  cairo_destroy(cr);
  // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
  cairo_surface_flush(surface);
  // The middle of the 14-point mark, well inside its white ring, in pixels.
  const ui::Point middle = map->convertToWindow(map->convertCoordinate(Mercator::coordinateForMapPoint(name.centre)));
  int notRed = 0;
  // Looks at a square of 10 by 10 pixels around the middle. The mark is 14 points, or 28 pixels,
  // wide, so the square stays well within it.
  for (int y = static_cast<int>(middle.y * 2) - 5; y < static_cast<int>(middle.y * 2) + 5; ++y) {
    // Rows are found by the stride, which counts bytes and may be more than four times the width.
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                             y * cairo_image_surface_get_stride(surface));
    for (int x = static_cast<int>(middle.x * 2) - 5; x < static_cast<int>(middle.x * 2) + 5; ++x) {
      const std::uint32_t pixel = row[x];
      // RGB24 keeps a pixel in a native 32-bit word with red above green above blue and the top
      // byte unused. For example 0x00E03020 splits into 224, 48 and 32, which passes as red.
      const int red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
      if (red < 200 || green > 90 || blue > 80) ++notRed;
    }
  }
  cairo_surface_destroy(surface);
  EXPECT_EQ(notRed, 0) << "the street's name is drawn over the mark";
}

// Marks of a higher layer stand above those of a lower one whenever they
// came; within a layer the later stands above; the bubble above them all.
TEST_F(MapViewTest, MarksStandByTheirLayerAndTheBubbleAboveThem) {
  auto map = showMap();
  // Set before the marks are added, because the delegate reads the layer at the moment a view is
  // asked for.
  delegate->layers = {{"终点", 1}};
  const Coordinate2D centre = map->centerCoordinate();
  auto flag = annotationAt(centre, "终点");
  auto first = annotationAt({centre.latitude + 0.0005, centre.longitude}, "车1");
  auto later = annotationAt({centre.latitude - 0.0005, centre.longitude}, "车2");
  map->addAnnotation(first);
  map->addAnnotation(flag);
  map->selectAnnotation(first);
  // Comes after the flag and after the bubble is open, so the map has to place its view beneath
  // both and cannot just append it.
  map->addAnnotation(later);
  const auto& views = map->subviews();
  const auto place = [&views](const std::shared_ptr<ui::View>& view) {
    // A subview further on in the list is drawn above those before it, so positions can be
    // compared as heights.
    return std::find(views.begin(), views.end(), view) - views.begin();
  };
  const auto flagView = map->viewForAnnotation(*flag);
  ASSERT_TRUE(flagView);
  EXPECT_LT(place(map->viewForAnnotation(*first)), place(map->viewForAnnotation(*later)));
  EXPECT_GT(place(flagView), place(map->viewForAnnotation(*later))) << "a vehicle came after the flag";
  ASSERT_TRUE(map->callout());
  EXPECT_GT(place(map->callout()), place(flagView));
}

TEST_F(MapViewTest, TappingAnAnnotationSelectsItAndItsBubbleReportsTaps) {
  auto map = showMap();
  auto station = annotationAt(map->centerCoordinate(), "鼓楼站");
  map->addAnnotation(station);
  const auto view = map->viewForAnnotation(*station);
  // Tapped through its frame in the window, since the driver works in window coordinates.
  ASSERT_TRUE(driver.tapAt(view->frameInWindow().center())) << driver.lastError();
  EXPECT_EQ(map->selectedAnnotation(), station);
  EXPECT_EQ(delegate->selections, 1);
  ASSERT_NE(map->callout(), nullptr);
  EXPECT_EQ(map->callout()->title(), "鼓楼站");
  // The bubble belongs to the selected annotation; tapping it reports that annotation's title and
  // must not pass through as a tap on the map.
  ASSERT_TRUE(driver.tapAt(map->callout()->frameInWindow().center())) << driver.lastError();
  EXPECT_EQ(delegate->bubbleTaps, std::vector<std::string>{"鼓楼站"});

  // Removing the selected annotation takes its bubble with it.
  map->removeAnnotation(station);
  EXPECT_EQ(map->selectedAnnotation(), nullptr);
  EXPECT_EQ(map->callout(), nullptr);
}

TEST_F(MapViewTest, DraggingPansAndPinchingZoomsThroughTheDriver) {
  auto map = showMap();
  const mapkit::MapPoint before = map->centerMapPoint();
  // Taken before the gestures, because the scale changes with the zoom.
  const double perPoint = Mercator::mapPointsPerScreenPoint(map->zoomLevel());
  const int changes = delegate->regionChanges;
  ASSERT_TRUE(driver.drag(map->frameInWindow().center(), {100, -40})) << driver.lastError();
  // The map follows the finger: what was under it moved right and up with it.
  EXPECT_NEAR(map->centerMapPoint().x, before.x - 100 * perPoint, 2 * perPoint);
  // The finger goes up by 40 while map y grows southwards, so the centre gains 40 times the scale.
  // Two screen points of slack are allowed.
  EXPECT_NEAR(map->centerMapPoint().y, before.y + 40 * perPoint, 2 * perPoint);
  // A whole drag counts as one change of region, however many moves the finger makes.
  EXPECT_EQ(delegate->regionChanges, changes + 1);

  ASSERT_TRUE(driver.pinch(map->frameInWindow().center(), 2)) << driver.lastError();
  // The level changes by the base-2 logarithm of the pinch: a factor of 2 adds 1, from 15 to 16,
  // and 0.25 then takes away 2, down to 14.
  EXPECT_NEAR(map->zoomLevel(), 16, 0.05);
  ASSERT_TRUE(driver.pinch(map->frameInWindow().center(), 0.25)) << driver.lastError();
  EXPECT_NEAR(map->zoomLevel(), 14, 0.05);
}

TEST_F(MapViewTest, AFailedOrGarbageCityReplyLeavesTheMapBlankAndIsAskedAgain) {
  struct Case {
    const char* name;
    std::function<void(net::FakeTransport&)> script;
  };
  const std::vector<Case> cases = {
      {"failure", [](net::FakeTransport& t) { t.fail(std::string(kMapServer) + "map/city/*"); }},
      {"server error", [](net::FakeTransport& t) { t.reply(std::string(kMapServer) + "map/city/*", "<html>500</html>", 500); }},
      {"garbage", [](net::FakeTransport& t) { t.reply(std::string(kMapServer) + "map/city/*", "{\"streets\":[[1,2]"); }},
      {"wrong shape", [](net::FakeTransport& t) { t.reply(std::string(kMapServer) + "map/city/*", "{\"streets\":{}}"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store outlives a map and may hold the city from the round before, so each case starts
    // with a new one, which then has to be configured again.
    mapkit::CityMapStore::resetShared();
    mapkit::CityMapStore::shared().configure(kMapServer, "南京市");
    // Uses the same pattern as the fixture's rule; the rule scripted last is the one that has to
    // answer.
    c.script(transport());
    auto map = showMap();
    EXPECT_EQ(map->cityMap(), nullptr);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 1136);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 2, 2);
    // Drawing without a city has to run through; the surface is not looked at.
    map->draw(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    // The next map asks again, and gets the city once the server answers.
    transport().reply(std::string(kMapServer) + "map/city/*", demoCityMapBody());
    // Uses the same store as the failed map, so a city here shows that the failure was not kept as
    // the answer.
    auto next = showMap();
    EXPECT_NE(next->cityMap(), nullptr);
  }
}

TEST_F(MapViewTest, TheCityIsAskedOnceWithItsNameEscaped) {
  auto first = showMap();
  auto second = showMap();
  // One request serves both maps: the second gets its city from the shared store, and both hold
  // the very same object.
  EXPECT_EQ(transport().requestedUrlsContaining("map/city/"),
            std::vector<std::string>{std::string(kMapServer) + "map/city/?city=%E5%8D%97%E4%BA%AC%E5%B8%82"});
  EXPECT_EQ(first->cityMap(), second->cityMap());
}

}  // namespace
