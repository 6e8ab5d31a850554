#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FoldingSectionHeaderView.h"
#include "LineStationRecord.h"
#include "QQSectionHeaderViewDelegate.h"
#include "RealtimeStationRecord.h"

namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The header of one station's section on the line page: the station's
// number and name, an arrow that shows whether the section is open, and
// the vehicles the latest real-time list counts at the station (left it,
// or standing at it), with the last-vehicle markers and the media text.
// A tap anywhere flips it and tells the page.
class QQSectionHeaderView : public FoldingSectionHeaderView<QQSectionHeaderView, QQSectionHeaderViewDelegate> {
 public:
  static constexpr double kHeight = 35;
  static constexpr int kNumberTag = 1;
  static constexpr const char* kReuseIdentifier = "QQSectionHeaderView";

  static std::shared_ptr<QQSectionHeaderView> initWithFrame(ui::Rect frame, const std::string& title, int section,
                                                            bool opened,
                                                            std::weak_ptr<QQSectionHeaderViewDelegate> delegate,
                                                            const std::vector<RealtimeStationRecord>& realTimeArray,
                                                            const LineStationRecord& station);
  // A blank header, to be shown with `show`.
  static std::shared_ptr<QQSectionHeaderView> make(ui::Rect frame);
  explicit QQSectionHeaderView(ui::Rect frame);

  // Shows a station's section with the vehicles the list counts at it; a
  // header the table gives back for reuse shows its new section this way,
  // keeping nothing of the one before.
  void show(const std::string& title, int section, bool opened, std::weak_ptr<QQSectionHeaderViewDelegate> delegate,
            const std::vector<RealtimeStationRecord>& realTimeArray, const LineStationRecord& station);

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

  std::string className() const override { return "QQSectionHeaderView"; }

 private:
  // An icon with its count below it.
  struct Count {
    std::shared_ptr<ui::ImageView> icon;
    std::shared_ptr<ui::Label> label;
  };
  // What one record of the list draws: one or two counts and the media
  // text. Kept when the header is reused, so that showing a station again
  // builds no views.
  struct VehicleMarks {
    Count first;
    Count second;
    std::shared_ptr<ui::Label> media;
  };

  void build();
  void removeVehicles();
  void addVehicles(VehicleMarks& marks, const RealtimeStationRecord& record);
  void addCount(Count& count, const std::string& image, const std::string& text);

  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> numberLabel_;
  std::vector<VehicleMarks> vehicleMarks_;
};
