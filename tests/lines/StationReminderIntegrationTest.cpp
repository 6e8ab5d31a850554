#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "ArrivalAlertRecord.h"
#include "BusServiceUrls.h"
#include "EveryBusInZhanDianPage.h"
#include "LiveServiceWorld.h"
#include "PublicMethod.h"
#include "RecordFields.h"
#include "ReplyReader.h"
#include "SXView.h"
#include "ui/Application.h"
#include "ui/Driver.h"
#include "ui/LocalNotificationCenter.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

// Limits of the waits below, far above what they take: each ends as soon as
// what it waits for has come, and a busy machine answers slowly.
constexpr double kReplyWithinSeconds = 60;
constexpr double kVehicleWithinSeconds = 180;

// The station page and the reminder against bus-sim: the real HTTP client on
// a real-clock loop, a store file, and a window driven as a rider would.
class StationReminderIntegrationTest : public ::testing::Test {
 protected:
  StationReminderIntegrationTest() {
    ui::Application::resetShared();
    ui::LocalNotificationCenter::shared().clear();
    window_ = std::make_shared<ui::Window>();
    window_->makeKeyAndVisible();
    ui::Application::shared().launch(nullptr);
    navigation_ = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window_->setRootViewController(navigation_);
  }
  ~StationReminderIntegrationTest() override {
    // The pages and the application go before the world whose loop they scheduled on.
    navigation_.reset();
    window_.reset();
    ui::Application::resetShared();
    ui::LocalNotificationCenter::shared().clear();
  }

  // A station of the demo city's first line that has vehicles coming.
  std::string stationWithVehicles() {
    const Value lines = get(BusServiceUrls::Require_AllRouteData());
    const std::string routeId = RecordFields::text(RecordFields::list(*lines, "RouteList").at(0), "RouteID");
    const Value route = get(BusServiceUrls::Require_RouteStatData(routeId));
    const Json& stations = RecordFields::list(RecordFields::list(route->at(0), "SegmentList").at(0), "StationList");
    for (const Json& station : stations) {
      const std::string stationId = RecordFields::text(station, "StationID");
      const Value served = get(BusServiceUrls::Query_ByStationID(stationId));
      if (served && served->is_array() && !served->empty() &&
          !RecordFields::list(served->at(0), "RealtimeInfoList").empty()) {
        return stationId;
      }
    }
    return {};
  }

  Value get(const std::string& url) { return net::ReplyReader::json(world_.fetch(url)->responseString()); }

  bool runUntil(const std::function<bool()>& done, double seconds) { return world_.loop().runUntil(done, seconds); }

  LiveServiceWorld world_;
  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<ui::NavigationController> navigation_;
  ui::Driver driver_;
};

TEST_F(StationReminderIntegrationTest, AReminderFiveStationsAheadIsPostedWithTheLineAndTheServicesText) {
  const std::string stationId = stationWithVehicles();
  ASSERT_FALSE(stationId.empty());
  PublicMethod::setSetData("RefreshInterval", Json(5));

  auto page = std::dynamic_pointer_cast<EveryBusInZhanDianPage>(
      EveryBusInZhanDianPage::make(EveryBusInZhanDianPageLink{.StationID = stationId}));
  navigation_->pushViewController(page, false);
  ASSERT_TRUE(runUntil([&] { return !page->infoArray().empty(); }, kReplyWithinSeconds));
  ASSERT_TRUE(driver_.tapSectionHeader(0));
  ASSERT_TRUE(driver_.isTextShown("到站提醒"));

  // One refresh later the sections are rebuilt (with new headers), the first open with the service's forecasts.
  const auto before = page->table()->headerView(0);
  ASSERT_TRUE(before);
  ASSERT_TRUE(runUntil([&] { return page->table()->headerView(0) != before; }, kReplyWithinSeconds));
  EXPECT_TRUE(page->infoArray()[0].opened);
  ASSERT_TRUE(driver_.isTextShown("到站提醒"));

  const std::string routeName = page->infoArray()[0].record.RouteName;
  ASSERT_TRUE(driver_.tapText("到站提醒"));
  ASSERT_TRUE(driver_.tapTag(SXView::kStopButtonTag));
  ASSERT_TRUE(driver_.pressAlertButton("提前五站提醒"));
  ASSERT_TRUE(driver_.tapText("打开"));
  ASSERT_TRUE(ArrivalAlertRecord::isActive());

  auto& notifications = ui::LocalNotificationCenter::shared();
  // A vehicle of a line that runs every few minutes comes within five stations.
  ASSERT_TRUE(runUntil([&] { return !notifications.posted().empty(); }, kVehicleWithinSeconds));
  const std::string body = notifications.posted().front().alertBody;
  const std::regex expected(routeName + R"(\(.+\)(距离.+还有[1-5]站|已到达.+)，请提前做好准备！)");
  EXPECT_TRUE(std::regex_match(body, expected)) << body;
  runUntil([] { return false; }, 0.5);
  EXPECT_FALSE(ArrivalAlertRecord::isActive());
  EXPECT_EQ(notifications.posted().size(), 1u);
}

}  // namespace
