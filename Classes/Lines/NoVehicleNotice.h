#pragma once

#include <optional>
#include <string>

// What a row of next vehicles (the station page's open row, the line
// page's station panel) says when it has no vehicle to show. That today's
// service has ended is said only when it has: the line says so (its IsEnd
// is "1") or the city's clock is past the last departure the row's shift
// text gives. Within service hours no vehicle is coming yet. A row with no
// good reply to show says that the network failed.
class NoVehicleNotice {
 public:
  static constexpr const char* kServiceEnded = "当日运营已结束";
  static constexpr const char* kNoneComingYet = "暂无来车";
  static constexpr const char* kNetworkFailed = "网络连接不畅";

  // The first and last departures of a shift text, in minutes of the day.
  struct ServiceHours {
    int first = 0;
    int last = 0;
  };

  // The text for a row without vehicles; secondOfDay is the city's clock.
  static std::string forRow(const std::string& shiftInfo, bool lineEnded, int secondOfDay);
  // Whether the clock is past the last departure (a day that runs past
  // midnight ends at its last departure after midnight).
  static bool isPastLastDeparture(const std::string& shiftInfo, int secondOfDay);
  // The departures a text such as "首班06:00 末班21:49" names: the time after
  // "末班" is the last one, the time after "首班" (or else the text's first
  // time) the first one. Nothing when the text does not name both.
  static std::optional<ServiceHours> serviceHours(const std::string& shiftInfo);
};
