/*
 * Draws the map view into an image in memory and compares the colours of single pixels with those
 * the painter or an overlay should leave there. A test moves the centre of the map, calls render()
 * and then reads points with at(), which sees the latest drawing only. The fixture owns that image
 * and replaces it on every render. The second test also watches the count of tiles drawn, to tell
 * copying from drawing anew.
 */
#include "DemoCityMap.h"
#include "mapkit/CityMap.h"
#include "mapkit/CityMapPainter.h"
#include "mapkit/MapView.h"
#include "mapkit/Mercator.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <memory>

namespace {

using mapkit::MapView;

// The map view drawn at 2x into an image, and its pixels read back.
class CityMapRenderTest : public ::testing::Test {
 protected:
  static constexpr double kScale = 2;

  // The view is 320 by 480 points, so its middle, where most checks look, is (160, 240).
  CityMapRenderTest() : map(std::make_shared<MapView>(ui::Rect(0, 0, 320, 480))) {
    map->setCityMap(mapkit::CityMap::fromJson(demoCityMapBody()));
    map->setZoomLevel(16);
  }
  ~CityMapRenderTest() override {
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
  }

  // Has to run before at(), which reads the image made here, and again after each change to the
  // map.
  void render() {
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    // The view's 320 by 480 points times kScale; a change to either has to be made here as well.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 960);
    cairo_t* cr = cairo_create(surface_);
    cairo_scale(cr, kScale, kScale);
    map->draw(cr);
    cairo_destroy(cr);
    // Cairo may still hold pending drawing; the flush completes it before at() reads the pixels
    // directly.
    cairo_surface_flush(surface_);
    // BUSRIDER_KEEP_RENDERS names a folder where the drawings stay to be looked at.
    if (const char* keep = std::getenv("BUSRIDER_KEEP_RENDERS")) {
      const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      // The counter keeps several drawings of one test apart, as in "-1.png" and "-2.png".
      cairo_surface_write_to_png(surface_, (std::string(keep) + "/" + name + "-" + std::to_string(++renders_) + ".png").c_str());
    }
  }

  // The colour at a point of the view.
  ui::Color at(ui::Point point) const {
    // Points become pixels by scaling and cutting off the fraction: y 242.4 gives 484.8 and so row
    // 484. The point must lie inside the view, as nothing checks the range.
    const int x = static_cast<int>(point.x * kScale);
    const int y = static_cast<int>(point.y * kScale);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    // RGB24 keeps a pixel in a 32-bit word of native byte order, with red in bits 16 to 23 and the
    // top byte unused. Rows are a stride apart, which Cairo chooses, so it is asked for and not
    // computed from the width.
    const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface_) + x * 4);
    return ui::Color::rgb((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
  }

  static void expectColour(ui::Color actual, ui::Color expected, const std::string& what) {
    EXPECT_NEAR(actual.red, expected.red, 0.02) << what;
    EXPECT_NEAR(actual.green, expected.green, 0.02) << what;
    EXPECT_NEAR(actual.blue, expected.blue, 0.02) << what;
  }

  std::shared_ptr<MapView> map;

 private:
  cairo_surface_t* surface_ = nullptr;
  int renders_ = 0;
};

TEST_F(CityMapRenderTest, StreetsBlocksAndWaterAreDrawnWhereTheyLie) {
  const auto city = map->cityMap();
  ASSERT_NE(city, nullptr);
  // A crossing in the middle of a street, and the middle of a block and of the lake.
  const mapkit::CityMap::Street& street = city->streets()[city->streets().size() / 2];
  const mapkit::MapPoint crossing = street.points[street.points.size() / 2];
  map->setCenterMapPoint(crossing);
  render();
  expectColour(at({160, 240}), mapkit::CityMapPainter::kStreetColor, "a crossing");

  const mapkit::CityMap::Area& block = city->blocks()[city->blocks().size() / 2];
  // Centring on a spot brings it to (160, 240). This takes the middle of the bounds to lie inside
  // the shape, so the block and the lake chosen must cover their own centre.
  map->setCenterMapPoint(block.bounds.centre());
  render();
  expectColour(at({160, 240}), mapkit::CityMapPainter::kBlockColor, "a block");

  const mapkit::CityMap::Area& lake = city->water().back();
  map->setCenterMapPoint(lake.bounds.centre());
  render();
  expectColour(at({160, 240}), mapkit::CityMapPainter::kWaterColor, "the lake");

  // Far from the city there is only land.
  map->setCenterCoordinate({10, 10});
  render();
  expectColour(at({160, 240}), mapkit::CityMapPainter::kLandColor, "outside the city");
}

TEST_F(CityMapRenderTest, PanningCopiesTilesAlreadyDrawnAndOverlaysLieOnTop) {
  const auto city = map->cityMap();
  map->setCenterMapPoint(city->bounds().centre());
  render();
  const int drawn = map->tileCache()->drawnCount();
  EXPECT_GT(drawn, 0);
  // A pan of a few points and back stays within the tiles drawn (plus the new edge).
  const double perPoint = mapkit::Mercator::mapPointsPerScreenPoint(map->zoomLevel());
  // The centre is set in map points, so three screen points are multiplied by the scale of the
  // zoom level.
  map->setCenterMapPoint({city->bounds().centre().x + 3 * perPoint, city->bounds().centre().y});
  render();
  map->setCenterMapPoint(city->bounds().centre());
  render();
  // The count runs on over all renders, so without reuse the two extra ones would add about two
  // more screens of tiles.
  EXPECT_LE(map->tileCache()->drawnCount(), drawn + 2);

  class LineDelegate : public mapkit::MapViewDelegate {
    std::shared_ptr<mapkit::PolylineView> viewForOverlay(MapView&, const std::shared_ptr<mapkit::Polyline>& line) override {
      auto view = std::make_shared<mapkit::PolylineView>(line);
      view->setStrokeColor(ui::Color::rgb(0, 0, 255));
      view->setFillColor(ui::Color::rgb(0, 255, 255));
      view->setLineWidth(6);
      return view;
    }
  };
  auto delegate = std::make_shared<LineDelegate>();
  map->setDelegate(delegate);
  // Taking both ends from view points at y 240 makes the line cross the middle of the view,
  // whatever the map shows there.
  const Coordinate2D west = map->convertPoint({40, 240});
  const Coordinate2D east = map->convertPoint({280, 240});
  map->addOverlay(std::make_shared<mapkit::Polyline>(mapkit::Polyline::withCoordinates({west, east})));
  render();
  expectColour(at({160, 240}), ui::Color::rgb(0, 255, 255), "the line's core");
  expectColour(at({160, 242.4}), ui::Color::rgb(0, 0, 255), "the line's edge");
}

}  // namespace
