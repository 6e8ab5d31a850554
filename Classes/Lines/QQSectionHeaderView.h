#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FoldingSectionHeaderView.h"
#include "LineStationRecord.h"
#include "QQSectionHeaderViewDelegate.h"
#include "RealtimeStationRecord.h"

namespace ui {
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

  static std::shared_ptr<QQSectionHeaderView> initWithFrame(ui::Rect frame, const std::string& title, int section,
                                                            bool opened,
                                                            std::weak_ptr<QQSectionHeaderViewDelegate> delegate,
                                                            const std::vector<RealtimeStationRecord>& realTimeArray,
                                                            const LineStationRecord& station);
  explicit QQSectionHeaderView(ui::Rect frame);

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

  std::string className() const override { return "QQSectionHeaderView"; }

 private:
  void build(const std::string& title);
  void addVehicles(const RealtimeStationRecord& record);
  void addCount(double x, const std::string& image, const std::string& text);

  std::shared_ptr<ui::Label> titleLabel_;
};
