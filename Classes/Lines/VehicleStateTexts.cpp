#include "VehicleStateTexts.h"

#include <cstdio>

#include "BeijingTime.h"

namespace {

std::string captioned(const char* caption, const NullableField<std::string>& field) {
  return field.isPresent() ? caption + field.value : VehicleStateTexts::kNoInformation;
}

}  // namespace

std::array<VehicleStateTexts::PanelLine, 6> VehicleStateTexts::panel(const BusStateRecord& state) {
  return {{{10, 5, captioned("车辆:", state.BusName)},
           {10, 25, captioned("当前班次:", state.CurrShiftInfo)},
           {10, 45, captioned("下一班次:", state.NextShiftInfo)},
           {160, 5, captioned("线路:", state.Routename)},
           {160, 25, captioned("工作时间:", state.OnoffworkInfo)},
           {160, 45, captioned("下一站：", state.Rundirtion)}}};
}

std::string VehicleStateTexts::markerTitle(const BusStateRecord& state) {
  return state.Routename.isPresent() ? state.Routename.value : kNoLineName;
}

std::string VehicleStateTexts::refreshTime(std::chrono::system_clock::time_point now) {
  const int secondOfDay = BeijingTime::secondOfDay(now);
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
  return std::string("   刷新时间:") + clock;
}
