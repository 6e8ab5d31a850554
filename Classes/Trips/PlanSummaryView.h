#pragma once

#include "ui/View.h"

#include <array>
#include <memory>
#include <string>

namespace mapkit {
struct TransitPlan;
}
namespace ui {
class ImageView;
class Label;
}  // namespace ui

// The six summary texts of one plan over their small icons, 320 by 50
// points: the plan number and duration on the left, the line chain on top,
// then the stops, walking metres and length. The plan row and the plan
// map's summary panel both show one. A plan that only walks reads "步行"
// where the lines go and shows no stop count.
class PlanSummaryView : public ui::View {
 public:
  enum Tag { kChainTag = 1, kNumberTag = 2, kStopsTag = 3, kWalkingTag = 4, kLengthTag = 5, kDurationTag = 6 };
  static constexpr double kWidth = 320;
  static constexpr double kHeight = 50;

  explicit PlanSummaryView(ui::Rect frame = {0, 0, kWidth, kHeight});

  // Fills the texts from the plan at the 0-based position `index`.
  void fill(int index, const mapkit::TransitPlan& plan);
  // The label of a tag above.
  std::shared_ptr<ui::Label> label(Tag tag) const;
  // The bus picture before the stop count.
  const std::shared_ptr<ui::ImageView>& stopsIcon() const { return stopsIcon_; }

  std::string className() const override { return "PlanSummaryView"; }

 private:
  std::shared_ptr<ui::ImageView> addImage(const std::string& name, ui::Rect frame);
  void addLabel(Tag tag, ui::Rect frame, double fontSize);

  // By tag, from kChainTag to kDurationTag.
  std::array<std::shared_ptr<ui::Label>, kDurationTag> labels_;
  std::shared_ptr<ui::ImageView> stopsIcon_;
};
