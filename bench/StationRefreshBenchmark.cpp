// One refresh cycle of the station page for a station served by 20 lines:
// the tagged list reply is parsed, the sections are rebuilt with the open
// one, the open row's reply is read and the table is laid out; the second
// benchmark also draws the window at 2x. Replies come from the in-memory
// fake transport, so no network time is counted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Config.h"
#include "EveryBusInZhanDianPage.h"
#include "FakeTransport.h"
#include "HttpClient.h"
#include "KeyValueStore.h"
#include "RunLoop.h"
#include "VirtualClock.h"
#include "WindowCanvas.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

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
  StationPageWorld() {
    folder_ = std::filesystem::temp_directory_path() / ("busrider-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "Config.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        << "<key>SERVERURL</key><string>" << kServer << "</string>"
        << "</dict></plist>\n";
    Config::setResourcesDirectory(folder_.string());
    Config::resetForTesting();
    ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");

    loop_ = std::make_shared<platform::RunLoop>(std::make_shared<platform::VirtualClock>());
    platform::RunLoop::setMain(loop_);
    transport_ = std::make_shared<net::FakeTransport>(*loop_);
    net::HttpClient::setTransport(transport_);
    store::KeyValueStore::setShared(std::make_shared<store::KeyValueStore>(":memory:"));
    transport_->reply(std::string(kServer) + "BusService/Query_ByStationID/?StationID=10004", stationLines().dump());
    transport_->reply(std::string(kServer) + "BusService/Query_StaByStationCode/?StationCode=10004",
                      R"({"StationID":"10004","StationName":"文昌商城","StationMemo":""})");

    ui::Application::resetShared();
    window_ = std::make_shared<ui::Window>();
    window_->makeKeyAndVisible();
    auto navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window_->setRootViewController(navigation);
    page_ = std::dynamic_pointer_cast<EveryBusInZhanDianPage>(
        EveryBusInZhanDianPage::make(EveryBusInZhanDianPageLink{.StationID = "10004"}));
    navigation->pushViewController(page_, false);
    loop_->runDue();
    page_->shuaXin("0");
    loop_->runDue();
  }

  ~StationPageWorld() {
    page_.reset();
    window_.reset();
    ui::Application::resetShared();
    store::KeyValueStore::setShared(nullptr);
    net::HttpClient::setTransport(nullptr);
    platform::RunLoop::setMain(nullptr);
    Config::resetForTesting();
    std::filesystem::remove_all(folder_);
  }

  // One tick's work: the tagged list request and everything its reply sets off.
  void refresh() {
    page_->shuaXin("0");
    loop_->runDue();
    window_->layoutTree();
    transport_->clearRecord();
  }

  ui::Window& window() { return *window_; }
  bool sectionOpen() const { return !page_->infoArray().empty() && page_->infoArray()[0].opened; }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<platform::RunLoop> loop_;
  std::shared_ptr<net::FakeTransport> transport_;
  std::shared_ptr<ui::Window> window_;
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

}  // namespace

BENCHMARK_MAIN();
