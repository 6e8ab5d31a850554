// Ten keystrokes in the bus query home's station and vehicle fields against
// bus-sim answering every request after 200 ms (its --latency-ms 200), over
// the application's own libcurl transport on the real clock. Each keystroke
// sends one completion request in the background and no key waits for one, so
// ten keystrokes and the reply to the last text should take about one wait
// (0.2 s) and hardly more: the "floor_s" counter is that wait.
#include <benchmark/benchmark.h>

#include "BusPage.h"
#include "CurlTransport.h"
#include "HeadlessPageWorld.h"
#include "LoopbackSim.h"
#include "RealClock.h"
#include "RunLoop.h"
#include "ui/Driver.h"
#include "ui/TextField.h"

namespace {

constexpr int kLatencyMs = 200;
constexpr double kReplyWait = 5;

// The query home of one mode on the real clock and the libcurl transport,
// its service the simulator.
class QueryHomeWorld {
 public:
  QueryHomeWorld(const LoopbackSim& sim, int mode)
      : world_(sim.root(), std::make_shared<platform::RealClock>(),
               [](platform::RunLoop& loop) { return std::make_shared<net::CurlTransport>(loop); }),
        page_(std::dynamic_pointer_cast<BusPage>(BusPage::make(BusPageLink{.XianLuOrZhanDian = mode}))) {
    world_.show(page_);
    field_ = std::dynamic_pointer_cast<ui::TextField>(page_->view()->viewWithTag(BusPage::kSearchField));
  }

  // The rider types the text from the mode's first text on, key by key, and
  // the replies come.
  bool type(const std::string& text) {
    field_->setText(page_->mode().fieldText);
    if (!driver_.typeText(BusPage::kSearchField, text)) return false;
    return platform::RunLoop::main().runUntil([this] { return !page_->isAwaitingCompletion(); }, kReplyWait);
  }
  bool showsRows() const { return !page_->aryAutoList().empty(); }

 private:
  HeadlessPageWorld world_;
  std::shared_ptr<BusPage> page_;
  std::shared_ptr<ui::TextField> field_;
  ui::Driver driver_;
};

void typeTenKeys(benchmark::State& state, int mode, const std::string& keys) {
  LoopbackSim sim(bussim::FaultRates{.latencyMs = kLatencyMs});
  if (!sim.listening()) {
    state.SkipWithError("bus-sim could not listen");
    return;
  }
  QueryHomeWorld world(sim, mode);
  for (auto _ : state) {
    if (!world.type(keys)) state.SkipWithError("the field took no keystrokes");
  }
  state.counters["floor_s"] = kLatencyMs / 1000.0;
  state.counters["rows_shown"] = world.showsRows() ? 1 : 0;
}

// "文昌商城" and six more characters: the first keys match stations, the
// later ones nothing.
void BM_TenStationKeystrokes(benchmark::State& state) { typeTenKeys(state, 1, "文昌商城东西南北中心"); }
BENCHMARK(BM_TenStationKeystrokes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// After the plate prefix: ten digits and letters.
void BM_TenVehicleKeystrokes(benchmark::State& state) { typeTenKeys(state, 2, "1234567890"); }
BENCHMARK(BM_TenVehicleKeystrokes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
