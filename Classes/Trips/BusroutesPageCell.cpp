/*
 * Wraps one plan summary view in a table row; the view is created with the cell and refilled by
 * setTitle.
 */
#include "BusroutesPageCell.h"

#include "PlanSummaryView.h"

BusroutesPageCell::BusroutesPageCell() : ui::TableViewCell(Style::Default, kReuseIdentifier) {
  setFrame({0, 0, PlanSummaryView::kWidth, PlanSummaryView::kHeight});
  summary_ = std::make_shared<PlanSummaryView>();
  contentView()->addSubview(summary_);
}

void BusroutesPageCell::setTitle(int index, const mapkit::TransitPlan& plan) { summary_->fill(index, plan); }
