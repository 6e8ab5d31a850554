/*
 * Checks the cell that shows one line at a station: its height and layout for zero, one or more
 * vehicles, its texts, and what its two buttons report. A test turns JSON into a
 * StationRouteRecord, hands it to the one cell the fixture holds, and finds the views by their
 * tags. The cell gets its data in two calls: setCellInfo() fills the texts and the vehicle blocks,
 * while in the button test only the record given to setDictInfo() holds the ids that the delegate
 * receives.
 */
#include <gtest/gtest.h>

#include "EachBusInZhanDianCell.h"
#include "LinesFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// RunTime is a number and SpaceNum a text here; the text test sends a second vehicle with the two
// the other way round, so both forms must be read.
Json vehicle(const std::string& name) {
  return {{"ArriveStaName", "新街口"}, {"RunTime", 45}, {"BusName", name}, {"SpaceNum", "3"}};
}

Json lineAtStation(int vehicles) {
  Json info{{"RouteName", "34路"}, {"FirstTime", "2014-05-06 05:30:00"}, {"LastTime", "2014-05-06 22:10:00"}};
  // A negative count leaves the list key out, which is a different record from one with an empty
  // list, though both must give the same layout.
  if (vehicles < 0) return info;
  Json list = Json::array();
  for (int index = 0; index < vehicles; ++index) list.push_back(vehicle("苏A-" + std::to_string(index + 1)));
  info["RealtimeInfoList"] = list;
  return info;
}

class Host : public EachBusInZhanDianCellDelegate {
 public:
  void ChaKanXianLu(const std::string& routeId) override { calls.push_back("line " + routeId); }
  void daoZhanTiXing(const std::string& routeId, const std::string& routeName, const std::string& stationId) override {
    calls.push_back("remind " + routeId + " " + routeName + " " + stationId);
  }
  std::vector<std::string> calls;
};

class EachBusInZhanDianCellTest : public LinesFixture {
 protected:
  std::shared_ptr<ui::View> tagged(int tag) const { return cell->contentView()->viewWithTag(tag); }
  std::string text(int tag) const { return std::dynamic_pointer_cast<ui::Label>(tagged(tag))->text(); }
  // What the row shows of the layout: its background height, the buttons' y
  // and which vehicle blocks are visible.
  void expectLayout(double height, double buttonsY, bool first, bool second) const {
    EXPECT_EQ(tagged(EachBusInZhanDianCell::kBackgroundTag)->frame(), (ui::Rect{0, 0, 320, height}));
    EXPECT_EQ(tagged(EachBusInZhanDianCell::kReminderButtonTag)->frame(), (ui::Rect{10, buttonsY, 148, 30}));
    EXPECT_EQ(tagged(EachBusInZhanDianCell::kLineButtonTag)->frame(), (ui::Rect{160, buttonsY, 148, 30}));
    // Tags 44 to 49 belong to the first vehicle's block and 50 to 56 to the second's. A block is
    // shown or hidden as a whole, so a single view left behind fails with its tag printed.
    for (int tag = 44; tag <= 49; ++tag) EXPECT_EQ(tagged(tag)->isHidden(), !first) << tag;
    for (int tag = 50; tag <= 56; ++tag) EXPECT_EQ(tagged(tag)->isHidden(), !second) << tag;
    EXPECT_FALSE(tagged(EachBusInZhanDianCell::kLineNameTag)->isHidden());
  }

  std::shared_ptr<EachBusInZhanDianCell> cell = std::make_shared<EachBusInZhanDianCell>("row");
};

TEST_F(EachBusInZhanDianCellTest, TheVehicleCountDecidesTheLayout) {
  struct Case {
    int vehicles;  // -1: the record has no list
    double height;
    double buttonsY;
    bool first;
    bool second;
  };
  // The height is 90 plus 60 for each vehicle shown, at most two: one gives 150, two give 210, and
  // a third adds nothing. The buttons lie 40 above the bottom, so 150 puts them at 110.
  const Case cases[] = {{-1, 90, 50, false, false},
                        {0, 90, 50, false, false},
                        {1, 150, 110, true, false},
                        {2, 210, 170, true, true},
                        {3, 210, 170, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vehicles);
    const auto info = StationRouteRecord::from(lineAtStation(c.vehicles));
    cell->setCellInfo(info);
    EXPECT_EQ(EachBusInZhanDianCell::heightFor(info), c.height);
    expectLayout(c.height, c.buttonsY, c.first, c.second);
  }
}

TEST_F(EachBusInZhanDianCellTest, AReusedRowStartsFromTheFullLayout) {
  // The same cell shrinks and grows: the steps from 2 to 1 and from 2 to 0 must hide blocks, and
  // those from 1 to 2 and from 0 to 1 must bring them back and move the buttons down again.
  for (const int vehicles : {2, 1, 2, 0, 1}) {
    SCOPED_TRACE(vehicles);
    const auto info = StationRouteRecord::from(lineAtStation(vehicles));
    cell->setCellInfo(info);
    const double height = EachBusInZhanDianCell::heightFor(info);
    expectLayout(height, height - 40, vehicles >= 1, vehicles >= 2);
  }
}

TEST_F(EachBusInZhanDianCellTest, ShowsTheLineTheDeparturesAndTheFirstTwoVehicles) {
  Json info = lineAtStation(3);
  info["RealtimeInfoList"][1] = {{"ArriveStaName", "鼓楼"}, {"RunTime", "120"}, {"BusName", "苏A-2"}, {"SpaceNum", 1}};
  cell->setCellInfo(StationRouteRecord::from(info));
  EXPECT_EQ(text(41), "34路");
  EXPECT_EQ(text(42), "早班：05:30");
  EXPECT_EQ(text(43), "末班：22:10");
  EXPECT_EQ(text(45), "新街口(45秒前 出发)");
  EXPECT_EQ(text(47), "苏A-1");
  EXPECT_EQ(text(49), "还有 3 站");
  EXPECT_EQ(text(51), "鼓楼(120秒前 出发)");
  EXPECT_EQ(text(53), "苏A-2");
  EXPECT_EQ(text(55), "还有 1 站");

  // A departure that is not a full date-time text shows as it came.
  info["FirstTime"] = "05:30";
  info["LastTime"] = nullptr;
  cell->setCellInfo(StationRouteRecord::from(info));
  EXPECT_EQ(text(42), "早班：05:30");
  EXPECT_EQ(text(43), "末班：");
}

TEST_F(EachBusInZhanDianCellTest, TheButtonsHandTheRecordsLineToTheHost) {
  auto host = std::make_shared<Host>();
  cell->setDelegate(host);
  // The record from lineAtStation() has no RouteID or StationID, so the ids in the calls can come
  // only from this one. RouteID is the number 34 and reaches the host as the text "34".
  cell->setDictInfo(StationRouteRecord::from({{"RouteID", 34}, {"RouteName", "34路"}, {"StationID", "0300"}}));
  cell->setCellInfo(StationRouteRecord::from(lineAtStation(1)));
  std::dynamic_pointer_cast<ui::Button>(tagged(EachBusInZhanDianCell::kLineButtonTag))
      ->sendActions(ui::ControlEvent::TouchUpInside);
  std::dynamic_pointer_cast<ui::Button>(tagged(EachBusInZhanDianCell::kReminderButtonTag))
      ->sendActions(ui::ControlEvent::TouchUpInside);
  EXPECT_EQ(host->calls, (std::vector<std::string>{"line 34", "remind 34 34路 0300"}));
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Button>(tagged(58))->title(), "到站提醒");
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Button>(tagged(59))->title(), "查看路线");

  // A button that outlives its row calls nobody.
  auto button = std::dynamic_pointer_cast<ui::Button>(tagged(EachBusInZhanDianCell::kLineButtonTag));
  // Drops the fixture's reference to the cell while the local pointer keeps the button alive. The
  // tap must then find no cell to act for, and the host's two calls stay two.
  cell.reset();
  button->sendActions(ui::ControlEvent::TouchUpInside);
  EXPECT_EQ(host->calls.size(), 2u);
}

}  // namespace
