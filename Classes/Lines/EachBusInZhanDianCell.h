#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EachBusInZhanDianCellDelegate.h"
#include "StationRouteRecord.h"
#include "ui/TableViewCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
class View;
}

// One line at a station as a table row: the line's name on a badge, its
// first and last departures, up to two approaching vehicles (where each
// left and how long ago, its name, the stops it still has to go) and the
// buttons 到站提醒 and 查看路线, which hand the line of `dictInfo` to the
// host. The row is 90, 150 or 210 points high for none, one, or two and
// more vehicles (heightFor); a reused row starts from the full layout.
class EachBusInZhanDianCell : public ui::TableViewCell {
 public:
  static constexpr int kLineNameTag = 41;
  static constexpr int kFirstTimeTag = 42;
  static constexpr int kLastTimeTag = 43;
  // First vehicle: where and when it left, its name, the stops to go.
  static constexpr int kFirstWhereTag = 45;
  static constexpr int kFirstNameTag = 47;
  static constexpr int kFirstStopsTag = 49;
  static constexpr int kSecondWhereTag = 51;
  static constexpr int kSecondNameTag = 53;
  static constexpr int kSecondStopsTag = 55;
  static constexpr int kDividerTag = 56;
  static constexpr int kBackgroundTag = 57;
  static constexpr int kReminderButtonTag = 58;
  static constexpr int kLineButtonTag = 59;
  static constexpr const char* kReminderTitle = "到站提醒";
  static constexpr const char* kLineTitle = "查看路线";

  explicit EachBusInZhanDianCell(std::string reuseIdentifier = {});
  ~EachBusInZhanDianCell() override;
  EachBusInZhanDianCell(const EachBusInZhanDianCell&) = delete;
  EachBusInZhanDianCell& operator=(const EachBusInZhanDianCell&) = delete;

  // The row's height for a record given to setCellInfo.
  static double heightFor(const StationRouteRecord& info);

  // Fills the row from the line's RouteName, FirstTime, LastTime and
  // RealtimeInfoList.
  void setCellInfo(const StationRouteRecord& info);
  // The record the buttons read: RouteID, RouteName, StationID.
  void setDictInfo(StationRouteRecord dictInfo) { dictInfo_ = std::move(dictInfo); }
  const StationRouteRecord& dictInfo() const { return dictInfo_; }
  void setDelegate(std::weak_ptr<EachBusInZhanDianCellDelegate> delegate) { delegate_ = std::move(delegate); }
  void btnPressed(const ui::Button& button);
  void cellShowAll();

  std::string className() const override { return "EachBusInZhanDianCell"; }

 private:
  // One approaching vehicle's block: three icons, each with its label.
  struct VehicleViews {
    std::shared_ptr<ui::Label> where;
    std::shared_ptr<ui::Label> name;
    std::shared_ptr<ui::Label> stops;
    std::vector<std::shared_ptr<ui::View>> all;
  };

  void build();
  VehicleViews addVehicleViews(int firstTag);
  std::shared_ptr<ui::ImageView> addImage(int tag, const char* image);
  std::shared_ptr<ui::Label> addLabel(int tag);
  std::shared_ptr<ui::Button> addButton(int tag, const char* title, const char* background, double insetTop);
  void showVehicleBlocks(std::size_t shown);
  void placeButtonsUp(double points);
  static void showVehicle(const RealtimeBusRecord& vehicle, const VehicleViews& views);

  std::shared_ptr<ui::ImageView> background_;
  std::shared_ptr<ui::Label> lineName_;
  std::shared_ptr<ui::Label> firstTime_;
  std::shared_ptr<ui::Label> lastTime_;
  VehicleViews firstVehicle_;
  VehicleViews secondVehicle_;
  std::shared_ptr<ui::ImageView> divider_;
  std::shared_ptr<ui::Button> reminderButton_;
  std::shared_ptr<ui::Button> lineButton_;
  StationRouteRecord dictInfo_;
  std::weak_ptr<EachBusInZhanDianCellDelegate> delegate_;
};
