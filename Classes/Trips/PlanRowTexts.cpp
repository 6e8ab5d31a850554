/*
 * Condenses a transit plan into the figures of one row, then formats them on request. of() walks
 * the steps once, summing stops and walking metres and joining the ride titles; the text methods
 * read only those stored results.
 */
#include "PlanRowTexts.h"

#include "mapkit/TransitRouteResult.h"

#include <cstdio>

namespace {

constexpr const char* kChainJoint = "→";

}  // namespace

PlanRowTexts PlanRowTexts::of(const mapkit::TransitPlan& plan, int index) {
  using Kind = mapkit::TransitStep::Kind;
  PlanRowTexts texts;
  bool rides = false;
  bool walks = false;
  for (const mapkit::TransitStep& step : plan.steps) {
    if (step.kind == Kind::Bus || step.kind == Kind::Subway) {
      // Set before the check for a name, so a plan with an unnamed ride is not taken for walking
      // only.
      rides = true;
      // A ride the kit could not name adds neither a title nor stops.
      if (!step.vehicleInfo) continue;
      // The joint goes only between titles: "1路" and "2路" give "1路→2路".
      if (!texts.LineChain.empty()) texts.LineChain += kChainJoint;
      texts.LineChain += step.vehicleInfo->title;
      texts.stops += step.vehicleInfo->passStationNum;
    } else if (step.kind == Kind::Walking) {
      walks = true;
      texts.walking += step.distance;
    }
  }
  // A plan without steps is not walking only, as walks stays false.
  texts.walksOnly = walks && !rides;
  texts.kilometres = plan.distance / 1000.0;
  texts.PlanDuration = durationText(plan.days, plan.hours, plan.minutes);
  texts.planNumber = index + 1;
  return texts;
}

std::string PlanRowTexts::durationText(int days, int hours, int minutes) {
  // At most two units are shown, and minutes are dropped from one day up: 1 day 0 hours 30 minutes
  // gives "1天". 2 hours 5 minutes gives "2时5分", 2 hours alone "2小时", and all zeros "0分钟".
  if (days >= 1) {
    if (hours >= 1) return std::to_string(days) + "天" + std::to_string(hours) + "时";
    return std::to_string(days) + "天";
  }
  if (hours >= 1) {
    if (minutes >= 1) return std::to_string(hours) + "时" + std::to_string(minutes) + "分";
    return std::to_string(hours) + "小时";
  }
  return std::to_string(minutes) + "分钟";
}

std::string PlanRowTexts::chainText() const { return walksOnly ? kWalkingChain : LineChain; }

std::string PlanRowTexts::planNumberText() const { return "方案" + std::to_string(planNumber); }

std::string PlanRowTexts::stopsText() const { return std::to_string(stops) + "站"; }

std::string PlanRowTexts::walkingText() const { return std::to_string(walking) + "米"; }

std::string PlanRowTexts::kilometresText() const {
  char text[64];
  // 12300 metres are stored as 12.3 and shown as "12.30公里".
  std::snprintf(text, sizeof text, "%.2f", kilometres);
  return std::string(text) + "公里";
}
