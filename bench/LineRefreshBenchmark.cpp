// One refresh cycle of the line page for a line of 40 stations in each
// direction, with a station open: the tick's real-time reply is parsed, the
// station headers are rebuilt with their counts, the open row's reply is
// read, its panel built and the table laid out; the second benchmark also
// draws the window at 2x. Replies come from the in-memory fake transport,
// so no network time is counted.
#include <benchmark/benchmark.h>

#include "EachBusListPage.h"
#include "FakeTransport.h"
#include "HeadlessPageWorld.h"
#include "RealtimeRefreshInterval.h"
#include "VirtualClock.h"
#include "WindowCanvas.h"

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

}  // namespace

BENCHMARK_MAIN();
