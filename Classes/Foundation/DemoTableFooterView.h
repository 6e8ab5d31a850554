#pragma once

#include <memory>

#include "ui/View.h"

namespace ui {
class ActivityIndicator;
class Label;
}  // namespace ui

// The footer under a list that loads more rows as the rider reaches its
// end: a line of text and a spinner. The list pages (through
// PullToRefreshTableController) set the text, hide it and run the spinner.
class DemoTableFooterView : public ui::View {
 public:
  static constexpr double kWidth = 320;
  static constexpr double kHeight = 50;

  // The footer as its layout file describes it, woken and built.
  static std::shared_ptr<DemoTableFooterView> load();
  DemoTableFooterView();

  const std::shared_ptr<ui::Label>& infoLabel() const { return infoLabel_; }
  const std::shared_ptr<ui::ActivityIndicator>& activityIndicator() const { return activityIndicator_; }

  // The text line stretches with the footer's width.
  void layoutSubviews() override;
  std::string className() const override { return "DemoTableFooterView"; }

 private:
  void awakeFromNib();

  std::shared_ptr<ui::Label> infoLabel_;
  std::shared_ptr<ui::ActivityIndicator> activityIndicator_;
};
