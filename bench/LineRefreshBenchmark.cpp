// One refresh cycle of the line page with a station open: the tick's
// real-time reply parsed, the station headers rebuilt with their counts, the
// open station's request, its panel shown and the table laid out.
// - Over the in-memory fake transport for a line of 40 stations in each
//   direction, so no network time is counted; the second benchmark also
//   draws at 2x.
// - Over the application's libcurl transport against bus-sim on loopback,
//   beside the bare baseline of the same run: libcurl with one reused handle
//   fetching the same two URLs (the counts, the line at the open station)
//   and parsing their JSON.
//   Both count the CPU time of the whole process, the simulator's threads
//   included, so that time the page spends waiting with the server's
//   threads awake is counted too.
#include <benchmark/benchmark.h>

#include "BareJsonFetch.h"
#include "CurlTransport.h"
#include "EachBusListPage.h"
#include "FakeTransport.h"
#include "HeadlessPageWorld.h"
#include "LoopbackSim.h"
#include "PageTimer.h"
#include "QQSectionHeaderView.h"
#include "RealClock.h"
#include "RealtimeRefreshInterval.h"
#include "Timer.h"
#include "VirtualClock.h"
#include "WindowCanvas.h"
#include "ui/Label.h"
#include "ui/TableView.h"

namespace {

constexpr int kStations = 40;
constexpr const char* kServer = "http://bus.bench/";

std::string stationId(int direction, int index) { return std::to_string(10000 + direction * 1000 + index); }

Json direction(int number) {
  Json stations = Json::array();
  for (int index = 0; index < kStations; ++index) {
    stations.push_back({{"StationID", stationId(number, index)},
                        {"StationName", "红旗路青云街口" + std::to_string(index)},
                        {"StationPostion", {{"Longitude", 118.78}, {"Latitude", 32.04}}}});
  }
  return {{"SegmentID", std::to_string(50001 + number)}, {"SegmentName", "东风路望江街口"},
          {"Baidumapid", ""},                             {"RoutePrice", "1"},
          {"FirtLastShiftInfo", "首班05:45 末班21:05"},  {"StationList", stations}};
}

Json line() { return Json::array({{{"RouteName", "13路"}, {"SegmentList", {direction(0), direction(1)}}}}); }

// Vehicles at or leaving every other station, some of them the last ones.
Json counts() {
  Json list = Json::array();
  for (int index = 0; index < kStations; index += 2) {
    list.push_back({{"StationID", stationId(0, index)},
                    {"ExpArriveBusStaNum", index % 3},
                    {"StopBusStaNum", (index / 2) % 2},
                    {"BusType", index % 10 == 0 ? 1 : 0},
                    {"MediaRouteName", "媒体"}});
  }
  return {{"IsEnd", "0"}, {"RStaRealTInfoList", list}};
}

Json lineAtStation() {
  Json vehicles = Json::array();
  for (int vehicle = 0; vehicle < 2; ++vehicle) {
    vehicles.push_back({{"ArriveStaName", "红旗路青云街口"},
                        {"ForeCastInfo1", "还有" + std::to_string(vehicle + 1) + "站"},
                        {"BusName", "苏A8335" + std::to_string(vehicle)},
                        {"ForeCastInfo2", "约6分钟"},
                        {"BusID", 300000 + vehicle},
                        {"StationID", stationId(0, 20)}});
  }
  return Json::array({{{"RouteID", "1001"}, {"RouteName", "13路"}, {"RealtimeInfoList", vehicles}}});
}

// The headless world with the line page open on its 21st station.
class LinePageWorld {
 public:
  LinePageWorld() : world_(kServer, clock_, [this](platform::RunLoop& loop) { return makeTransport(loop); }) {
    page_ = std::dynamic_pointer_cast<EachBusListPage>(
        EachBusListPage::make(EachBusListPageLink{.Showid = stationId(0, 20), .title = "13路", .RouteID = "1001"}));
    world_.show(page_);
    world_.window().layoutTree();
  }

  // One tick: the timer fires, the reply comes, and everything it sets off.
  void refresh() {
    world_.loop().advance(RealtimeRefreshInterval::seconds());
    world_.window().layoutTree();
    transport_->clearRecord();
  }

  ui::Window& window() { return world_.window(); }
  bool stationOpen() const { return page_->openSection() == 20 && !page_->realTimeArray().empty(); }

 private:
  std::shared_ptr<net::FakeTransport> makeTransport(platform::RunLoop& loop) {
    transport_ = std::make_shared<net::FakeTransport>(loop);
    const std::string service = std::string(kServer) + "BusService/";
    transport_->reply(service + "Require_RouteStatData/?RouteID=1001", line().dump());
    transport_->reply(service + "Query_ByRouteID/?RouteID=1001&Segmentid=50001", counts().dump());
    transport_->reply(service + "Query_ByStationID/?RouteID=1001&StationID=" + stationId(0, 20),
                      lineAtStation().dump());
    return transport_;
  }

  // Made before the world, which takes them.
  std::shared_ptr<platform::VirtualClock> clock_ = std::make_shared<platform::VirtualClock>();
  std::shared_ptr<net::FakeTransport> transport_;
  HeadlessPageWorld world_;
  std::shared_ptr<EachBusListPage> page_;
};

void BM_LineRefreshCycle(benchmark::State& state) {
  LinePageWorld world;
  if (!world.stationOpen()) state.SkipWithError("the station did not open");
  for (auto _ : state) world.refresh();
}
BENCHMARK(BM_LineRefreshCycle)->Unit(benchmark::kMillisecond);

void BM_LineRefreshCycleRendered(benchmark::State& state) {
  LinePageWorld world;
  if (!world.stationOpen()) state.SkipWithError("the station did not open");
  WindowCanvas canvas;
  for (auto _ : state) {
    world.refresh();
    canvas.draw(world.window());
  }
}
BENCHMARK(BM_LineRefreshCycleRendered)->Unit(benchmark::kMillisecond);

// The simulator's first line, its up direction and a station half way along.
struct SimLine {
  explicit SimLine(const LoopbackSim& sim) {
    const bussim::Line& line = sim.city().lines.front();
    const bussim::Segment& up = line.segments.front();
    routeId = std::to_string(line.id);
    segmentId = std::to_string(up.id);
    stationId = sim.city().stations[static_cast<std::size_t>(up.stations[up.stations.size() / 2])].id;
    const std::string service = sim.root() + "BusService/";
    countsUrl = service + "Query_ByRouteID/?RouteID=" + routeId + "&Segmentid=" + segmentId;
    rowUrl = service + "Query_ByStationID/?RouteID=" + routeId + "&StationID=" + stationId;
  }
  std::string routeId, segmentId, stationId, countsUrl, rowUrl;
};

// The line page over libcurl against the simulator, on the real clock, with
// the station half way along its up direction open.
class LiveLinePageWorld {
 public:
  LiveLinePageWorld(const LoopbackSim& sim, const SimLine& line)
      : world_(sim.root(), std::make_shared<platform::RealClock>(),
               [](platform::RunLoop& loop) { return std::make_shared<net::CurlTransport>(loop); }) {
    page_ = std::dynamic_pointer_cast<EachBusListPage>(
        EachBusListPage::make(EachBusListPageLink{.Showid = line.stationId, .title = "1路", .RouteID = line.routeId}));
    world_.show(page_);
    world_.loop().runUntil([this] { return page_->panel() != nullptr && page_->refreshTimer().isRunning(); }, 5);
  }

  // One tick, fired now as when the page comes back, until its reply is
  // applied (the table is reloaded, and the open section's header, reused or
  // not, shown again) and the table laid out.
  bool refresh() {
    const auto openTitle = [this] {
      auto header = std::dynamic_pointer_cast<QQSectionHeaderView>(
          page_->table()->headerView(page_->openSection().value_or(0)));
      return header ? header->titleLabel() : nullptr;
    };
    if (auto title = openTitle()) title->setText({});
    page_->refreshTimer().timer()->resume();
    const bool applied = world_.loop().runUntil(
        [&] {
          auto title = openTitle();
          return title && !title->text().empty();
        },
        5);
    world_.window().layoutTree();
    return applied;
  }

  bool stationOpen() const { return page_->openSection().has_value() && page_->panel(); }

 private:
  HeadlessPageWorld world_;
  std::shared_ptr<EachBusListPage> page_;
};

void BM_LineRefreshCycleOverLoopback(benchmark::State& state) {
  LoopbackSim sim;
  const SimLine line(sim);
  LiveLinePageWorld world(sim, line);
  if (!world.stationOpen()) state.SkipWithError("the station did not open");
  for (auto _ : state) {
    if (!world.refresh()) state.SkipWithError("a refresh got no reply");
  }
}
BENCHMARK(BM_LineRefreshCycleOverLoopback)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The baseline: the same two URLs fetched with one reused libcurl handle and parsed.
void BM_LineRefreshBaseline(benchmark::State& state) {
  LoopbackSim sim;
  const SimLine line(sim);
  BareJsonFetch client;
  for (auto _ : state) {
    if (!client.fetch(line.countsUrl).is_object() || !client.fetch(line.rowUrl).is_array())
      state.SkipWithError("a reply did not come");
  }
}
BENCHMARK(BM_LineRefreshBaseline)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
