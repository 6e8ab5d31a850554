/*
 * Turns a vehicle's state record into display strings, and for the panel also into positions. The
 * functions keep no state: each result depends on the record or time passed in. Absent fields are
 * replaced by fixed fallback texts, so callers need no null checks.
 */
#include "VehicleStateTexts.h"

#include <cstdio>

#include "BeijingTime.h"

namespace {

// The fallback replaces the caption too, so an absent field does not show a caption with nothing
// after it.
std::string captioned(const char* caption, const NullableField<std::string>& field) {
  return field.isPresent() ? caption + field.value : VehicleStateTexts::kNoInformation;
}

}  // namespace

std::array<VehicleStateTexts::PanelLine, 6> VehicleStateTexts::panel(const BusStateRecord& state) {
  // The vehicle and its line are short and share the first row; the shifts,
  // the working hours and the next station need the panel's width.
  constexpr double kLeft = 10;
  constexpr double kHalf = 150;
  constexpr double kWhole = 300;
  // Row 0 starts at 3 and row 4 at 3 + 4 * 17 = 71; that last row ends at 88, inside the panel's
  // 90 points.
  const auto row = [](int index) { return kFirstRowTop + index * kRowHeight; };
  return {{{kLeft, row(0), kHalf, captioned("车辆:", state.BusName)},
           {kLeft, row(1), kWhole, captioned("当前班次:", state.CurrShiftInfo)},
           {kLeft, row(2), kWhole, captioned("下一班次:", state.NextShiftInfo)},
           {kLeft + kHalf, row(0), kHalf, captioned("线路:", state.Routename)},
           {kLeft, row(3), kWhole, captioned("工作时间:", state.OnoffworkInfo)},
           {kLeft, row(4), kWhole, captioned("下一站：", state.Rundirtion)}}};
}

std::string VehicleStateTexts::markerTitle(const BusStateRecord& state) {
  return state.Routename.isPresent() ? state.Routename.value : kNoLineName;
}

std::string VehicleStateTexts::refreshTime(std::chrono::system_clock::time_point now) {
  const int secondOfDay = BeijingTime::secondOfDay(now);
  char clock[16];
  // Splits the second of the day: 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5,
  // written 01:02:05.
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
  return std::string("   刷新时间:") + clock;
}
