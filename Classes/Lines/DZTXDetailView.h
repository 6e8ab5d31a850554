#pragma once

#include "DZTXDetailViewDelegate.h"
#include "NextVehicleLabels.h"
#include "NoVehicleNotice.h"
#include "StationRouteRecord.h"
#include "ui/View.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
}

// The open row of the station page: the line's first and last departures,
// its next one or two vehicles with the service's forecast texts, and the
// buttons 到站提醒, 查看路线 and 刷新, which the page carries out. A row
// without vehicles shows the notice the page chose for it (NoVehicleNotice);
// a row built from an empty entry acts on the line set with setLine, and
// its buttons do nothing when there is none. Setting a row again with as
// many vehicles keeps its views and changes only their texts.
class DZTXDetailView : public ui::View {
 public:
  static constexpr double kShortHeight = 140;
  static constexpr double kTallHeight = 220;

  // The row height for an entry: tall exactly when it has two vehicles.
  static double heightFor(const StationRouteRecord& entry);
  static double heightFor(std::size_t vehicleCount);

  DZTXDetailView() = default;
  explicit DZTXDetailView(ui::Rect frame) : ui::View(frame) {}

  void setDelegate(std::weak_ptr<DZTXDetailViewDelegate> delegate) { delegate_ = std::move(delegate); }
  // The section's line, which the buttons act on when the row has no entry.
  void setLine(StationRouteRecord line) { line_ = std::move(line); }
  // What the row says in place of vehicles when it has none.
  void setNoVehicleText(std::string text) { noVehicleText_ = std::move(text); }
  // Shows the entry (null for none) of the section index.
  void setview(const std::optional<StationRouteRecord>& entry, int sectionNum);

  const StationRouteRecord& eachDictInfo() const { return eachDictInfo_; }
  int section() const { return section_; }
  void btnPressed(ui::Button& button);

  std::string className() const override { return "DZTXDetailView"; }

 private:
  // Views for rows of this many vehicles; texts are filled afterwards.
  void build(std::size_t vehicleCount);
  void addVehicle(double positionY, double busY);
  void addNoVehicleNotice();
  void addButtons(double height);
  void addSeparator(double y);
  void fillTexts();
  static void takeBusyIndicatorOffWindow();

  std::optional<std::size_t> builtFor_;
  std::shared_ptr<ui::Label> departures_;
  std::vector<NextVehicleLabels> vehicleLabels_;
  std::shared_ptr<ui::Label> notice_;
  StationRouteRecord eachDictInfo_;
  bool hasEntry_ = false;
  std::optional<StationRouteRecord> line_;
  int section_ = 0;
  std::string noVehicleText_ = NoVehicleNotice::kNoneComingYet;
  std::weak_ptr<DZTXDetailViewDelegate> delegate_;
};
