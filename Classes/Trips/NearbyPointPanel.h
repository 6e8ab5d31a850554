#pragma once

#include <memory>

#include "ui/View.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

// The white panel at the bottom of the nearby map that names the chosen
// point (its name over its address) above two buttons: the category search
// around it (tag 100, "周边快查") and the route to it (tag 101, "导乘"). The
// page wires the buttons.
class NearbyPointPanel : public ui::View {
 public:
  static constexpr int kSearchButtonTag = 100;
  static constexpr int kRouteButtonTag = 101;
  static constexpr double kHeight = 70;

  explicit NearbyPointPanel(ui::Rect frame);

  const std::shared_ptr<ui::Label>& titleLabel() const { return title_; }
  const std::shared_ptr<ui::Label>& detailLabel() const { return detail_; }
  // The button of that tag (kSearchButtonTag or kRouteButtonTag), else null.
  std::shared_ptr<ui::Button> button(int tag) const;

  std::string className() const override { return "NearbyPointPanel"; }

 private:
  void addLines();
  void addButtons();

  std::shared_ptr<ui::Label> title_;
  std::shared_ptr<ui::Label> detail_;
  std::shared_ptr<ui::Button> searchButton_;
  std::shared_ptr<ui::Button> routeButton_;
};
