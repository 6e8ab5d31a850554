#pragma once

#include <memory>

#include "ui/View.h"

namespace ui {
class ActivityIndicator;
class Label;
class TurnableImageView;
}  // namespace ui

// The header shown above a list while the rider pulls it down: a title,
// the time of the last update, an arrow that turns when the list is
// pulled far enough, and a spinner while the list refreshes. The list
// pages (through PullToRefreshTableController) set the texts.
class DemoTableHeaderView : public ui::View {
 public:
  static constexpr double kWidth = 320;
  static constexpr double kHeight = 52;
  static constexpr const char* kArrowImage = "blueArrow.png";

  // The header as its layout file describes it, woken and built.
  static std::shared_ptr<DemoTableHeaderView> load();
  DemoTableHeaderView();

  const std::shared_ptr<ui::Label>& title() const { return title_; }
  const std::shared_ptr<ui::Label>& time() const { return time_; }
  const std::shared_ptr<ui::TurnableImageView>& arrowImage() const { return arrowImage_; }
  const std::shared_ptr<ui::ActivityIndicator>& activityIndicator() const { return activityIndicator_; }

  // The title and time lines stretch with the header's width.
  void layoutSubviews() override;
  std::string className() const override { return "DemoTableHeaderView"; }

 private:
  void awakeFromNib();

  std::shared_ptr<ui::Label> title_;
  std::shared_ptr<ui::Label> time_;
  std::shared_ptr<ui::TurnableImageView> arrowImage_;
  std::shared_ptr<ui::ActivityIndicator> activityIndicator_;
};
