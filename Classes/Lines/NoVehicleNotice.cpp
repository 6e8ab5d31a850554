/*
 * Reads clock times out of free shift text and compares the last departure with the current minute
 * to pick the wording for a row without vehicles. Text that yields no last departure counts as
 * still in service, so only lineEnded can then give the ended wording.
 */
#include "NoVehicleNotice.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kFirstMark = "首班";
constexpr std::string_view kLastMark = "末班";

struct ClockTime {
  std::size_t at;  // where the time starts in the text
  int minutes;
};

// The cast matters: isdigit is undefined for negative char values, which the bytes of Chinese text
// can be.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
int digit(char c) { return c - '0'; }

// Every "H:MM" or "HH:MM" of the text (hours 0 to 24, minutes 0 to 59), in order.
std::vector<ClockTime> clockTimes(std::string_view text) {
  std::vector<ClockTime> times;
  for (std::size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', colon + 1)) {
    if (colon == 0 || !isDigit(text[colon - 1]) || colon + 2 >= text.size() || !isDigit(text[colon + 1]) ||
        !isDigit(text[colon + 2]))
      continue;
    // A third digit after the colon, as in "6:123", rejects the match instead of cutting it short.
    if (colon + 3 < text.size() && isDigit(text[colon + 3])) continue;
    const bool twoDigitHour = colon >= 2 && isDigit(text[colon - 2]);
    if (colon >= 3 && twoDigitHour && isDigit(text[colon - 3])) continue;
    const int hour = twoDigitHour ? digit(text[colon - 2]) * 10 + digit(text[colon - 1]) : digit(text[colon - 1]);
    const int minute = digit(text[colon + 1]) * 10 + digit(text[colon + 2]);
    if (hour > 24 || minute > 59) continue;
    // "24:00" is stored as minute 0, and "21:49" as 21 * 60 + 49 = 1309.
    times.push_back({colon - (twoDigitHour ? 2 : 1), (hour % 24) * 60 + minute});
  }
  return times;
}

// The first time at or after a mark in the text.
std::optional<int> timeAfter(std::string_view text, std::string_view mark, const std::vector<ClockTime>& times) {
  const std::size_t at = text.find(mark);
  if (at == std::string_view::npos) return std::nullopt;
  for (const ClockTime& time : times) {
    if (time.at >= at + mark.size()) return time.minutes;
  }
  return std::nullopt;
}

}  // namespace

std::optional<NoVehicleNotice::ServiceHours> NoVehicleNotice::serviceHours(const std::string& shiftInfo) {
  const auto times = clockTimes(shiftInfo);
  if (times.empty()) return std::nullopt;
  auto last = timeAfter(shiftInfo, kLastMark, times);
  // Two unmarked times such as "06:00-21:49" are taken as first and last.
  if (!last && times.size() == 2 && shiftInfo.find(kFirstMark) == std::string::npos) last = times.back().minutes;
  if (!last) return std::nullopt;
  const int first = timeAfter(shiftInfo, kFirstMark, times).value_or(times.front().minutes);
  return ServiceHours{first, *last};
}

bool NoVehicleNotice::isPastLastDeparture(const std::string& shiftInfo, int secondOfDay) {
  const auto hours = serviceHours(shiftInfo);
  if (!hours) return false;
  const int minute = secondOfDay / 60;
  // Minutes are whole, so with last 1309 the service ends at 21:50:00, not during 21:49.
  if (hours->last >= hours->first) return minute > hours->last;
  // With first 360 and last 30, minutes 31 to 359 count as ended.
  return minute > hours->last && minute < hours->first;
}

std::string NoVehicleNotice::forRow(const std::string& shiftInfo, bool lineEnded, int secondOfDay) {
  return lineEnded || isPastLastDeparture(shiftInfo, secondOfDay) ? kServiceEnded : kNoneComingYet;
}
