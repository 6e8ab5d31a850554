/*
 * Converts simulated seconds into clock, date and HTTP header texts by counting from a fixed day
 * zero. Days come from rounding down and times from timeOfDay(), so the two agree for times before
 * day zero as well.
 */
#include "clock/SimCalendar.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace bussim {
namespace {

constexpr std::chrono::sys_days kDayZero{std::chrono::year{2024} / std::chrono::June / 3};

std::string twoDigits(long long value) {
    if (value >= 0 && value < 100) {
        // Every hour and minute of a clock text: no formatter needed.
        return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    }
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

} // namespace

std::string SimCalendar::clockText(double secondsOfDay) {
    // Rounds down to the minute, so 59.9 s still reads 00:00; 90000 s wraps to 01:00.
    const long long minutes = static_cast<long long>(std::floor(timeOfDay(secondsOfDay) / 60.0));
    return twoDigits(minutes / 60 % 24) + ":" + twoDigits(minutes % 60);
}

std::string SimCalendar::dateText(long long day) {
    const std::chrono::year_month_day date{kDayZero + std::chrono::days{day}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string SimCalendar::dateTimeText(double simSeconds) {
    // Rounding down rather than towards zero puts -1 s on day -1, giving 2024-06-02 23:59:59.
    const long long day = static_cast<long long>(std::floor(simSeconds / kSecondsPerDay));
    const long long seconds = static_cast<long long>(std::floor(timeOfDay(simSeconds)));
    return dateText(day) + " " + twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
           twoDigits(seconds % 60);
}

std::string SimCalendar::httpDate(double simSeconds) {
    using namespace std::chrono;
    static constexpr const char *kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char *kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    constexpr long long kBeijingAheadOfGmt = 8 * 3600;
    // Simulated second 0 is midnight in Beijing and so becomes Sun, 02 Jun 2024 16:00:00 GMT.
    const sys_seconds gmt =
        sys_seconds{kDayZero} + seconds{static_cast<long long>(std::floor(simSeconds))} - seconds{kBeijingAheadOfGmt};
    const sys_days day = floor<days>(gmt);
    const year_month_day date{day};
    const long long secondOfDay = (gmt - day).count();
    char text[40];
    // c_encoding() counts from Sunday as 0, matching the table, while months count from 1. The
    // fixed tables keep the names English in any locale.
    std::snprintf(text, sizeof text, "%s, %02u %s %04d %02lld:%02lld:%02lld GMT", kWeekdays[weekday{day}.c_encoding()],
                  static_cast<unsigned>(date.day()), kMonths[static_cast<unsigned>(date.month()) - 1],
                  static_cast<int>(date.year()), secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
    return text;
}

double SimCalendar::timeOfDay(double simSeconds) {
    // fmod keeps the sign of its input, so -1 stays -1 and needs a day added to become 86399.
    const double wrapped = std::fmod(simSeconds, kSecondsPerDay);
    return wrapped < 0 ? wrapped + kSecondsPerDay : wrapped;
}

} // namespace bussim
