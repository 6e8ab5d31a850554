#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Dates written and read with the pattern letters of the date formats the
// pages use: yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, a; text in
// single quotes is literal ('' is a quote). The machine's time zone applies.
class DateFormat {
 public:
  using Date = std::chrono::system_clock::time_point;

  static std::string format(Date date, std::string_view pattern);
  // The date the text gives under the pattern, or nothing when it does not match.
  static std::optional<Date> parse(std::string_view text, std::string_view pattern);
  // The day of the date, "yyyy-MM-dd".
  static std::string stringFromDate_yyMMdd(Date date);
};
