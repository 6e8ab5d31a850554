// Paging between the plans of the plan detail pager: each step moves the
// pager one plan on (the step view that left is let go, the one that came is
// built, asks for its live buses and fills its blocks from the reply), lays
// the window out and draws it at 2x, as one frame of the live window. Five
// plans of two bus rides and three walks each; replies come from the
// in-memory fake transport, so no network time is counted.
#include <benchmark/benchmark.h>

#include "BusroutesPageDetail.h"
#include "FakeTransport.h"
#include "HeadlessPageWorld.h"
#include "VirtualClock.h"
#include "WindowCanvas.h"
#include "mapkit/Mercator.h"
#include "ui/PagingView.h"
#include "ui/ScrollView.h"

namespace {

constexpr int kPlans = 5;
constexpr const char* kServer = "http://bus.bench/";

mapkit::TransitStep step(mapkit::TransitStep::Kind kind, const std::string& line, int index) {
  mapkit::TransitStep leg;
  leg.kind = kind;
  if (kind != mapkit::TransitStep::Kind::Walking) leg.vehicleInfo = mapkit::StepLine{line, "map-" + line, 6 + index};
  leg.distance = 300 + 100 * index;
  leg.instruction = kind == mapkit::TransitStep::Kind::Walking
                        ? "步行" + std::to_string(leg.distance) + "米到红旗路青云街口站"
                        : "乘坐" + line + "，经过" + std::to_string(6 + index) + "站，在东风路望江街口站下车";
  leg.entrance = {"红旗路青云街口", {32.04, 118.78}};
  leg.exit = {"东风路望江街口", {32.05, 118.79}};
  leg.points = {mapkit::Mercator::mapPointForCoordinate(leg.entrance.location),
                mapkit::Mercator::mapPointForCoordinate(leg.exit.location)};
  return leg;
}

std::vector<std::optional<mapkit::TransitPlan>> plans() {
  using Kind = mapkit::TransitStep::Kind;
  std::vector<std::optional<mapkit::TransitPlan>> list;
  for (int index = 0; index < kPlans; ++index) {
    mapkit::TransitPlan plan;
    plan.steps = {step(Kind::Walking, "", index), step(Kind::Bus, std::to_string(index + 1) + "路", index),
                  step(Kind::Walking, "", index), step(Kind::Bus, std::to_string(index + 30) + "路", index),
                  step(Kind::Walking, "", index)};
    plan.distance = 8400 + index * 500;
    plan.hours = 1;
    plan.minutes = 5 + index;
    list.push_back(std::move(plan));
  }
  return list;
}

Json liveBuses() {
  Json vehicles = Json::array();
  for (int vehicle = 0; vehicle < 3; ++vehicle) {
    vehicles.push_back({{"ArriveStaName", "红旗路青云街口"},
                        {"ForeCastInfo1", "还有" + std::to_string(vehicle + 1) + "站"},
                        {"BusName", "苏A8335" + std::to_string(vehicle)},
                        {"ForeCastInfo2", "约" + std::to_string(3 * vehicle + 2) + "分钟"}});
  }
  return Json::array({{{"RouteID", "1001"}, {"StationID", "300"}, {"RealtimeInfoList", vehicles}}});
}

// The headless world with the pager open on its first plan.
class PlanPagerWorld {
 public:
  PlanPagerWorld() : world_(kServer, clock_, [this](platform::RunLoop& loop) { return makeTransport(loop); }) {
    page_ = std::dynamic_pointer_cast<BusroutesPageDetail>(BusroutesPageDetail::make(
        BusroutesPageDetailLink{.itemDict = plans(), .beginPointName = "我的位置", .overPointName = "夫子庙"}));
    world_.show(page_);
    world_.window().layoutTree();
  }

  // One plan on (from the last back to the first), its replies in.
  void pageOn() {
    const int next = (page_->pager()->currentPage() + 1) % kPlans;
    page_->pager()->scrollView()->setContentOffset({next * page_->pager()->frame().width(), 0});
    world_.loop().runDue();
    world_.window().layoutTree();
    transport_->clearRecord();
  }

  ui::Window& window() { return world_.window(); }
  bool paged() const { return page_->pager()->shownPages().size() == 1; }

 private:
  std::shared_ptr<net::FakeTransport> makeTransport(platform::RunLoop& loop) {
    transport_ = std::make_shared<net::FakeTransport>(loop);
    transport_->reply(std::string(kServer) + "BusService/Query_ByStationIDEx/*", liveBuses().dump());
    return transport_;
  }

  std::shared_ptr<platform::VirtualClock> clock_ = std::make_shared<platform::VirtualClock>();
  std::shared_ptr<net::FakeTransport> transport_;
  HeadlessPageWorld world_;
  std::shared_ptr<BusroutesPageDetail> page_;
};

void BM_PlanPagerPageOn(benchmark::State& state) {
  PlanPagerWorld world;
  for (auto _ : state) world.pageOn();
  if (!world.paged()) state.SkipWithError("the pager holds more than the page shown");
}
BENCHMARK(BM_PlanPagerPageOn)->Unit(benchmark::kMillisecond);

void BM_PlanPagerPageOnRendered(benchmark::State& state) {
  PlanPagerWorld world;
  WindowCanvas canvas;
  for (auto _ : state) {
    world.pageOn();
    canvas.draw(world.window());
  }
}
BENCHMARK(BM_PlanPagerPageOnRendered)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
