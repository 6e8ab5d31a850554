// One refresh cycle of the station page with a line open: the tagged list
// request, its reply parsed, the sections rebuilt with the open one and its
// row, and the table laid out.
// - Over the in-memory fake transport for a station served by 20 lines, so
//   no network time is counted; the second benchmark also draws at 2x.
// - Over the application's libcurl transport against bus-sim on loopback,
//   beside the bare baseline of the same run: libcurl with one reused handle
//   fetching the same URL and parsing its JSON. The page should cost little
//   more than the baseline: the network is asked once per cycle.
//   Both count the CPU time of the whole process, the simulator's threads
//   included, so that time the page spends waiting with the server's
//   threads awake is counted too.
#include <benchmark/benchmark.h>

#include "BareJsonFetch.h"
#include "CurlTransport.h"
#include "EveryBusInZhanDianPage.h"
#include "FakeTransport.h"
#include "HeadlessPageWorld.h"
#include "LoopbackSim.h"
#include "ProgressHud.h"
#include "RealClock.h"
#include "VirtualClock.h"
#include "WindowCanvas.h"

namespace {

constexpr int kLines = 20;
constexpr const char* kServer = "http://bus.bench/";

Json stationLines() {
  Json lines = Json::array();
  for (int index = 0; index < kLines; ++index) {
    Json vehicles = Json::array();
    for (int vehicle = 0; vehicle < 2; ++vehicle) {
      vehicles.push_back({{"ArriveStaName", "红旗路青云街口"},
                          {"ForeCastInfo1", "还有" + std::to_string(vehicle + 1) + "站"},
                          {"BusName", "苏A8335" + std::to_string(vehicle)},
                          {"ForeCastInfo2", "约6分钟"},
                          {"BusID", 300000 + index * 10 + vehicle},
                          {"StationID", "10004"},
                          {"RunTime", 22},
                          {"SpaceNum", vehicle + 1}});
    }
    lines.push_back({{"RouteID", std::to_string(1001 + index)},
                     {"RouteName", std::to_string(13 + index) + "路"},
                     {"StationID", "10004"},
                     {"StationName", "文昌商城"},
                     {"EndStaInfo", "开往 东风路望江街口"},
                     {"FirtLastShiftInfo", "首班05:51 末班21:11"},
                     {"FirtLastShiftInfo2", nullptr},
                     {"RealtimeInfoList", vehicles}});
  }
  return lines;
}

// The headless world with the station page open on section 0.
class StationPageWorld {
 public:
  StationPageWorld()
      : world_(kServer, std::make_shared<platform::VirtualClock>(),
               [this](platform::RunLoop& loop) { return makeTransport(loop); }) {
    page_ = std::dynamic_pointer_cast<EveryBusInZhanDianPage>(
        EveryBusInZhanDianPage::make(EveryBusInZhanDianPageLink{.StationID = "10004"}));
    world_.show(page_);
    page_->shuaXin(0);
    world_.loop().runDue();
  }

  // One tick's work: the tagged list request and everything its reply sets off.
  void refresh() {
    page_->shuaXin(0);
    world_.loop().runDue();
    world_.window().layoutTree();
    transport_->clearRecord();
  }

  ui::Window& window() { return world_.window(); }
  bool sectionOpen() const { return !page_->infoArray().empty() && page_->infoArray()[0].opened; }

 private:
  std::shared_ptr<net::FakeTransport> makeTransport(platform::RunLoop& loop) {
    transport_ = std::make_shared<net::FakeTransport>(loop);
    transport_->reply(std::string(kServer) + "BusService/Query_ByStationID/?StationID=10004", stationLines().dump());
    transport_->reply(std::string(kServer) + "BusService/Query_StaByStationCode/?StationCode=10004",
                      R"({"StationID":"10004","StationName":"文昌商城","StationMemo":""})");
    return transport_;
  }

  // Made while the world is, which takes it.
  std::shared_ptr<net::FakeTransport> transport_;
  HeadlessPageWorld world_;
  std::shared_ptr<EveryBusInZhanDianPage> page_;
};

void BM_StationRefreshCycle(benchmark::State& state) {
  StationPageWorld world;
  if (!world.sectionOpen()) state.SkipWithError("the section did not open");
  for (auto _ : state) world.refresh();
}
BENCHMARK(BM_StationRefreshCycle)->Unit(benchmark::kMillisecond);

void BM_StationRefreshCycleRendered(benchmark::State& state) {
  StationPageWorld world;
  if (!world.sectionOpen()) state.SkipWithError("the section did not open");
  WindowCanvas canvas;
  for (auto _ : state) {
    world.refresh();
    canvas.draw(world.window());
  }
}
BENCHMARK(BM_StationRefreshCycleRendered)->Unit(benchmark::kMillisecond);

// The station page over libcurl against the simulator, on the real clock,
// with the station's first line open.
class LiveStationPageWorld {
 public:
  explicit LiveStationPageWorld(const LoopbackSim& sim)
      : world_(sim.root(), std::make_shared<platform::RealClock>(),
               [](platform::RunLoop& loop) { return std::make_shared<net::CurlTransport>(loop); }) {
    page_ = std::dynamic_pointer_cast<EveryBusInZhanDianPage>(
        EveryBusInZhanDianPage::make(EveryBusInZhanDianPageLink{.StationID = kSimStation}));
    world_.show(page_);
    world_.loop().runUntil([this] { return !page_->infoArray().empty() && !waiting(); }, 5);
    refresh();
  }

  // One tick's work, until its reply is applied and the table laid out.
  bool refresh() {
    page_->shuaXin(0);
    const bool applied = world_.loop().runUntil([this] { return !waiting(); }, 5);
    world_.window().layoutTree();
    return applied;
  }

  bool sectionOpen() const { return !page_->infoArray().empty() && page_->infoArray()[0].opened; }

  static constexpr const char* kSimStation = "10004";

 private:
  // The list request's overlay stays until its reply or failure.
  bool waiting() const { return page_->view()->viewWithTag(ProgressHud::kTag) != nullptr; }

  HeadlessPageWorld world_;
  std::shared_ptr<EveryBusInZhanDianPage> page_;
};

void BM_StationRefreshCycleOverLoopback(benchmark::State& state) {
  LoopbackSim sim;
  LiveStationPageWorld world(sim);
  if (!world.sectionOpen()) state.SkipWithError("the section did not open");
  for (auto _ : state) {
    if (!world.refresh()) state.SkipWithError("a refresh got no reply");
  }
}
BENCHMARK(BM_StationRefreshCycleOverLoopback)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The baseline: the same URL fetched with one reused libcurl handle and parsed.
void BM_StationRefreshBaseline(benchmark::State& state) {
  LoopbackSim sim;
  const std::string url = sim.root() + "BusService/Query_ByStationID/?StationID=" + LiveStationPageWorld::kSimStation;
  BareJsonFetch client;
  for (auto _ : state) {
    if (!client.fetch(url).is_array()) state.SkipWithError("the list did not come");
  }
}
BENCHMARK(BM_StationRefreshBaseline)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
