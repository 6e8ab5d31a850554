#pragma once

#include <cstdint>
#include <string>

namespace mapkit {
struct TransitPlan;
}

// The short texts that summarise one transit plan, worked out in one pass
// over its steps: the chain of its bus and subway lines, the stops ridden,
// the metres walked, the length and the duration. The plan row, the share
// text, the step view's top line and the plan map's summary all read them.
struct PlanRowTexts {
  static constexpr const char* kWalkingChain = "步行";

  std::string LineChain;
  // Walking steps and no bus or subway step: the plan is a walk.
  bool walksOnly = false;
  std::int64_t stops = 0;
  std::int64_t walking = 0;
  double kilometres = 0;
  std::string PlanDuration;
  int planNumber = 1;

  // The texts of the plan at the 0-based position `index` of its list.
  static PlanRowTexts of(const mapkit::TransitPlan& plan, int index = 0);
  // The duration ladder: days and hours, days, hours and minutes, hours, or
  // minutes alone; seconds never show.
  static std::string durationText(int days, int hours, int minutes);

  // The line chain as a rider reads it: a walk reads "步行".
  std::string chainText() const;
  // "方案N", "N站", "N米" and "N.NN公里" as the row shows them.
  std::string planNumberText() const;
  std::string stopsText() const;
  std::string walkingText() const;
  std::string kilometresText() const;
};
