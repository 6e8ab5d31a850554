// The map view over the demo city at 2x. A panning frame: a line of 40 stations
// (their annotations, bubbles aside, and the line's course) and 20 vehicles, the
// centre moved a few points, the window laid out and drawn; the city comes from
// tiles drawn before. The first draw: the same frame with no tile drawn yet, at
// the zoom level given. The soak: the memory the process holds after a minute of
// panning across the city at zoom 16, against the scene drawn once in the same run
// (run it alone, `--benchmark_filter=Soak`, so that no other benchmark's memory counts).
// And the placing of the city's names for one zoom level.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

#include "WindowCanvas.h"
#include "city/CityGenerator.h"
#include "map/MapHandler.h"
#include "mapkit/CityLabels.h"
#include "mapkit/CityMap.h"
#include "mapkit/MapView.h"
#include "mapkit/Mercator.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<const mapkit::CityMap> demoCityMap() {
  static const bussim::DemoCity city = bussim::CityGenerator(bussim::CityOptions{}).generate();
  static const auto map = mapkit::CityMap::fromJson(
      bussim::MapHandler(city).handle("/map/city/", bussim::QueryParameters::parse("city=demo"))->body);
  return map;
}

class LineDelegate : public mapkit::MapViewDelegate {
 public:
  std::shared_ptr<mapkit::AnnotationView> viewForAnnotation(mapkit::MapView& map,
                                                            const std::shared_ptr<mapkit::Annotation>& annotation) override {
    auto view = map.dequeueReusableAnnotationViewWithIdentifier("node");
    return view ? view : std::make_shared<mapkit::AnnotationView>(annotation, "node");
  }
  std::shared_ptr<mapkit::PolylineView> viewForOverlay(mapkit::MapView&, const std::shared_ptr<mapkit::Polyline>& line) override {
    auto view = std::make_shared<mapkit::PolylineView>(line);
    view->setFillColor(ui::Color::rgb(0, 255, 255));
    view->setStrokeColor(ui::Color::rgb(0, 0, 255, 0.7));
    view->setLineWidth(3);
    return view;
  }
};

// A window holding a map with a line of 40 stations across the city and 20 vehicles on it.
struct MapScene {
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  std::shared_ptr<LineDelegate> delegate = std::make_shared<LineDelegate>();
  std::shared_ptr<mapkit::MapView> map = std::make_shared<mapkit::MapView>(ui::Window::screenBounds());

  explicit MapScene(double zoom) {
    map->setDelegate(delegate);
    map->setCityMap(demoCityMap());
    window->addSubview(map);
    const mapkit::MapRect city = demoCityMap()->bounds();
    std::vector<mapkit::MapPoint> course;
    for (int i = 0; i < 40; ++i) {
      const double t = i / 39.0;
      course.push_back({city.origin.x + city.width * (0.3 + 0.4 * t), city.origin.y + city.height * (0.35 + 0.3 * t)});
      auto station = std::make_shared<mapkit::Annotation>();
      station->setCoordinate(mapkit::Mercator::coordinateForMapPoint(course.back()));
      station->setTitle("站" + std::to_string(i));
      map->addAnnotation(station);
    }
    for (int i = 0; i < 20; ++i) {
      auto vehicle = std::make_shared<mapkit::Annotation>();
      vehicle->setCoordinate(mapkit::Mercator::coordinateForMapPoint(course[static_cast<std::size_t>(i * 2)]));
      map->addAnnotation(vehicle);
    }
    map->addOverlay(std::make_shared<mapkit::Polyline>(course));
    map->setZoomLevel(zoom);
    map->setCenterMapPoint(course[20]);
  }
};

void BM_MapPanFrame(benchmark::State& state) {
  MapScene scene(static_cast<double>(state.range(0)));
  WindowCanvas canvas;
  const double perPoint = mapkit::Mercator::mapPointsPerScreenPoint(scene.map->zoomLevel());
  const mapkit::MapPoint start = scene.map->centerMapPoint();
  int step = 0;
  for (auto _ : state) {
    // Back and forth over 200 points, 5 points a frame, as a drag moves it.
    const int offset = step < 40 ? step : 80 - step;
    step = (step + 1) % 80;
    scene.map->setCenterMapPoint({start.x + offset * 5 * perPoint, start.y + offset * 2 * perPoint});
    canvas.draw(*scene.window);
  }
}
BENCHMARK(BM_MapPanFrame)->Arg(14)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_MapFirstDrawOfTheCity(benchmark::State& state) {
  MapScene scene(static_cast<double>(state.range(0)));
  WindowCanvas canvas;
  for (auto _ : state) {
    scene.map->setCityMap(demoCityMap());  // forgets the tiles drawn
    canvas.draw(*scene.window);
  }
}
BENCHMARK(BM_MapFirstDrawOfTheCity)->Arg(12)->Arg(14)->Arg(16)->Unit(benchmark::kMillisecond);

// The process's resident memory in MB.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_MapPanSoak(benchmark::State& state) {
  for (auto _ : state) {
    MapScene scene(16);
    WindowCanvas canvas;
    canvas.draw(*scene.window);
    const double sceneMegabytes = residentMegabytes();
    // A minute of dragging at 30 frames a second, 20 points a frame, along a
    // circle of 2000 points around the line's middle: every frame shows new
    // parts of the city, and the circle comes back over the old ones.
    const double perPoint = mapkit::Mercator::mapPointsPerScreenPoint(16);
    const mapkit::MapPoint middle = scene.map->centerMapPoint();
    constexpr int kFrames = 60 * 30;
    constexpr double kRadius = 2000;
    for (int frame = 0; frame < kFrames; ++frame) {
      const double angle = frame * 20 / kRadius;
      scene.map->setCenterMapPoint({middle.x + kRadius * std::cos(angle) * perPoint,
                                    middle.y + kRadius * std::sin(angle) * perPoint});
      canvas.draw(*scene.window);
    }
    const double pannedMegabytes = residentMegabytes();
    state.counters["scene_MB"] = sceneMegabytes;
    state.counters["panned_MB"] = pannedMegabytes;
    state.counters["ratio"] = pannedMegabytes / sceneMegabytes;
    state.counters["tiles_kept"] = static_cast<double>(scene.map->tileCache()->size());
    state.counters["tiles_drawn"] = scene.map->tileCache()->drawnCount();
  }
}
BENCHMARK(BM_MapPanSoak)->Iterations(1)->Unit(benchmark::kSecond);

// Placing the city's names for one whole zoom level, done once per level and
// map (the names' sizes measured in the first round).
void BM_CityNamesPlacedForAZoomLevel(benchmark::State& state) {
  const auto map = demoCityMap();
  mapkit::CityLabels::NameWidths widths;
  for (auto _ : state) {
    const mapkit::CityLabels labels(*map, static_cast<int>(state.range(0)), widths);
    benchmark::DoNotOptimize(labels.places().size());
  }
}
BENCHMARK(BM_CityNamesPlacedForAZoomLevel)->Arg(14)->Arg(16)->Arg(18)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
