/*
 * Turns the text of a date header into a moment in two stages. Small readers first take the text
 * apart from the front, one function per accepted form, each of which must use up the whole text.
 * The resulting fields are then checked as a calendar date and time and joined into one time
 * point. The readers share a shrinking view, so their order in a condition is the order of the
 * parts in the text.
 */
#include "HttpDate.h"

#include <array>

namespace net {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct DateFields {
  int weekday = 0;  // 0 is Sunday
  int day = 0;
  int month = 0;  // 0 is January
  int year = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Each reader takes its part off the front of the text, or says it is not there.
bool take(std::string_view& rest, std::string_view expected) {
  // On a mismatch the text stays untouched, so a caller may try another reading from the same
  // place.
  if (!rest.starts_with(expected)) return false;
  rest.remove_prefix(expected.size());
  return true;
}

// Takes exactly count digits, with no sign or blank allowed. A failure leaves the text as it was,
// though value may already have changed.
bool takeDigits(std::string_view& rest, std::size_t count, int& value) {
  if (rest.size() < count) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (rest[i] < '0' || rest[i] > '9') return false;
    value = value * 10 + (rest[i] - '0');
  }
  rest.remove_prefix(count);
  return true;
}

template <std::size_t N>
bool takeName(std::string_view& rest, const std::array<std::string_view, N>& names, int& index) {
  for (std::size_t i = 0; i < N; ++i) {
    // No name in a table begins another one in it, so the first match is the only one.
    if (take(rest, names[i])) {
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

bool takeTimeOfDay(std::string_view& rest, DateFields& date) {
  return takeDigits(rest, 2, date.hour) && take(rest, ":") && takeDigits(rest, 2, date.minute) && take(rest, ":") &&
         takeDigits(rest, 2, date.second);
}

// A two-digit year that would lie more than 50 years ahead is the latest
// past year with those digits.
int fullYear(int twoDigits) {
  const int thisYear = static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
  // Puts the digits in the current century first. In 2024, 94 gives 2094, which is beyond 2074 and
  // so becomes 1994, while 30 stays 2030.
  const int year = thisYear / 100 * 100 + twoDigits;
  return year > thisYear + 50 ? year - 100 : year;
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::optional<DateFields> preferredForm(std::string_view rest) {
  DateFields date;
  if (takeName(rest, kWeekdays, date.weekday) && take(rest, ", ") && takeDigits(rest, 2, date.day) && take(rest, " ") &&
      takeName(rest, kMonths, date.month) && take(rest, " ") && takeDigits(rest, 4, date.year) && take(rest, " ") &&
      takeTimeOfDay(rest, date) && take(rest, " GMT") && rest.empty())
    return date;
  return std::nullopt;
}

// "Sunday, 06-Nov-94 08:49:37 GMT"
std::optional<DateFields> obsoleteForm(std::string_view rest) {
  DateFields date;
  int twoDigitYear = 0;
  if (takeName(rest, kLongWeekdays, date.weekday) && take(rest, ", ") && takeDigits(rest, 2, date.day) &&
      take(rest, "-") && takeName(rest, kMonths, date.month) && take(rest, "-") && takeDigits(rest, 2, twoDigitYear) &&
      take(rest, " ") && takeTimeOfDay(rest, date) && take(rest, " GMT") && rest.empty()) {
    date.year = fullYear(twoDigitYear);
    return date;
  }
  return std::nullopt;
}

// "Sun Nov  6 08:49:37 1994"
std::optional<DateFields> asctimeForm(std::string_view rest) {
  DateFields date;
  if (!takeName(rest, kWeekdays, date.weekday) || !take(rest, " ") || !takeName(rest, kMonths, date.month) ||
      !take(rest, " "))
    return std::nullopt;
  // A one-digit day is padded with a second space: in "Nov  6" the first space is already taken,
  // and finding another means a single digit follows.
  const bool dayRead = take(rest, " ") ? takeDigits(rest, 1, date.day) : takeDigits(rest, 2, date.day);
  if (dayRead && take(rest, " ") && takeTimeOfDay(rest, date) && take(rest, " ") && takeDigits(rest, 4, date.year) &&
      rest.empty())
    return date;
  return std::nullopt;
}

std::optional<HttpDate::TimePoint> momentOf(const DateFields& date) {
  const year_month_day calendarDay{year{date.year}, month{static_cast<unsigned>(date.month + 1)},
                                   day{static_cast<unsigned>(date.day)}};
  // Must come before the conversion to days, which is meaningful only for a real date. Second 60
  // is let through for a leap second, so 08:49:60 becomes 08:50:00.
  if (!calendarDay.ok() || date.hour > 23 || date.minute > 59 || date.second > 60) return std::nullopt;
  const sys_days midnight{calendarDay};
  // Both sides count from Sunday as 0; 6 November 1994 gives 0 and so fits only "Sun" or "Sunday".
  if (weekday{midnight}.c_encoding() != static_cast<unsigned>(date.weekday)) return std::nullopt;
  return midnight + hours{date.hour} + minutes{date.minute} + seconds{date.second};
}

}  // namespace

std::optional<HttpDate::TimePoint> HttpDate::parse(std::string_view text) {
  // The forms part right after the weekday ("Sun,", "Sunday,", "Sun "), so no text fits two of
  // them and the order of trying does not affect the result.
  std::optional<DateFields> date = preferredForm(text);
  if (!date) date = obsoleteForm(text);
  if (!date) date = asctimeForm(text);
  return date ? momentOf(*date) : std::nullopt;
}

}  // namespace net
