/*
 * Builds one run-on string for a whole list of plans, taking every figure from PlanRowTexts so
 * that the shared text agrees with the plan row.
 */
#include "PlanShareText.h"

#include "PlanRowTexts.h"
#include "mapkit/TransitRouteResult.h"

std::string PlanShareText::of(const std::string& beginPointName, const std::string& overPointName,
                              const std::vector<mapkit::TransitPlan>& plans) {
  std::string text = beginPointName + "->" + overPointName + "的导乘方案：";
  // An empty list leaves just the heading.
  for (std::size_t index = 0; index < plans.size(); ++index) {
    const PlanRowTexts row = PlanRowTexts::of(plans[index], static_cast<int>(index));
    text += "方案" + std::to_string(row.planNumber) + ":" + row.chainText() + "，";
    // A walk names no bus ride.
    if (!row.walksOnly) text += "乘坐公交车" + std::to_string(row.stops) + "站，";
    text += "步行" + std::to_string(row.walking) + "米，" + "总长" + row.kilometresText() + "。";
  }
  return text;
}
