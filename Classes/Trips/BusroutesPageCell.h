#pragma once

#include "ui/TableViewCell.h"

#include <memory>

namespace mapkit {
struct TransitPlan;
}
class PlanSummaryView;

// A row of the plan list: the plan's summary texts (PlanSummaryView),
// 320 by 50 points.
class BusroutesPageCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "BusroutesPageCell";

  BusroutesPageCell();

  // Fills the row from the plan at the 0-based row `index`.
  void setTitle(int index, const mapkit::TransitPlan& plan);
  const std::shared_ptr<PlanSummaryView>& summary() const { return summary_; }

  std::string className() const override { return "BusroutesPageCell"; }

 private:
  std::shared_ptr<PlanSummaryView> summary_;
};
