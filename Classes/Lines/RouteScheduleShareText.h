#pragma once

#include <string>

#include "TimetableRecord.h"

// The text a rider shares of a timetable: the line's name, then each
// direction the reply lists departures for (an empty list included) with
// its description on a line of its own and its times joined by "-".
class RouteScheduleShareText {
 public:
  static std::string compose(const std::string& title, const TimetableRecord& timetable);
};
