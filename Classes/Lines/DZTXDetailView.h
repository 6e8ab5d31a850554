#pragma once

#include "DZTXDetailViewDelegate.h"
#include "StationRouteRecord.h"
#include "ui/View.h"

#include <memory>
#include <string>

namespace ui {
class Button;
}

// The open row of the station page: the line's first and last departures,
// its next one or two vehicles with the service's forecast texts, and the
// buttons 到站提醒, 查看路线 and 刷新, which the page carries out. A row
// built from an empty entry shows "当日运营已结束"; its buttons then act on
// the line set with setLine, and do nothing when there is none.
class DZTXDetailView : public ui::View {
 public:
  static constexpr double kShortHeight = 140;
  static constexpr double kTallHeight = 220;

  // The row height for an entry: tall exactly when it has two vehicles.
  static double heightFor(const StationRouteRecord& entry);

  DZTXDetailView() = default;
  explicit DZTXDetailView(ui::Rect frame) : ui::View(frame) {}

  void setDelegate(std::weak_ptr<DZTXDetailViewDelegate> delegate) { delegate_ = std::move(delegate); }
  // The section's line, which the buttons act on when the row has no entry.
  void setLine(StationRouteRecord line) { line_ = std::move(line); }
  // Builds the content for the entry (null for none) and the section index.
  void setview(const std::optional<StationRouteRecord>& entry, int sectionNum);

  const StationRouteRecord& eachDictInfo() const { return eachDictInfo_; }
  const std::string& sectionStr() const { return sectionStr_; }
  void btnPressed(ui::Button& button);

  std::string className() const override { return "DZTXDetailView"; }

 private:
  void addDepartures();
  void addVehicle(const RealtimeBusRecord& vehicle, double positionY, double busY);
  void addNoService();
  void addButtons(double height);
  void addSeparator(double y);
  static void takeBusyIndicatorOffWindow();

  StationRouteRecord eachDictInfo_;
  bool hasEntry_ = false;
  std::optional<StationRouteRecord> line_;
  std::string sectionStr_;
  std::weak_ptr<DZTXDetailViewDelegate> delegate_;
};
