#pragma once

#include <string>

namespace bussim {

// Writes simulated times as the service writes them. Day 0 of the simulation is a
// fixed date, so the same run always shows the same dates.
class SimCalendar {
public:
    static constexpr double kSecondsPerDay = 86400.0;

    // "HH:MM" of a time of day in seconds (wraps past midnight).
    static std::string clockText(double secondsOfDay);
    // "yyyy-MM-dd HH:mm:ss" of a simulated time (seconds since day 0's midnight; may be negative).
    static std::string dateTimeText(double simSeconds);
    // "yyyy-MM-dd" of a simulated day number.
    static std::string dateText(long long day);
    // The HTTP Date header of a simulated time ("Mon, 03 Jun 2024 00:00:00 GMT"): the
    // simulated clock is Beijing's (UTC+8 all year), a Date is written in GMT.
    static std::string httpDate(double simSeconds);
    // Seconds since midnight of the day that `simSeconds` falls on.
    static double timeOfDay(double simSeconds);
};

} // namespace bussim
