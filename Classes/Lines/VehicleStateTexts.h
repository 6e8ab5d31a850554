#pragma once

#include <array>
#include <chrono>
#include <string>

#include "BusStateRecord.h"

// What the single-vehicle page writes from a vehicle's state: the six lines
// of its information panel, the marker's title and the refresh time, which
// is Beijing time (BeijingTime) whatever zone the machine is in.
class VehicleStateTexts {
 public:
  static constexpr const char* kNoInformation = "暂无信息";
  static constexpr const char* kNoLineName = "暂无";

  // The panel's rows, one line each, in its 90 points of height.
  static constexpr double kFirstRowTop = 3;
  static constexpr double kRowHeight = 17;
  static constexpr double kFontSize = 12;

  // One line of the panel, placed in the panel's coordinates.
  struct PanelLine {
    double x;
    double y;
    double width;
    std::string text;
  };

  // In the order vehicle, current shift, next shift, line, working hours,
  // next station: the vehicle and its line side by side in the first row,
  // each of the others a row of the panel's width. A field the service sent
  // as null or not at all shows "暂无信息" without its caption.
  static std::array<PanelLine, 6> panel(const BusStateRecord& state);
  static std::string markerTitle(const BusStateRecord& state);
  // "   刷新时间:HH:mm:ss".
  static std::string refreshTime(std::chrono::system_clock::time_point now);
};
