#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace net {

// Reads the moment an HTTP Date header names, in any of the three forms a
// recipient must accept: "Sun, 06 Nov 1994 08:49:37 GMT" (the preferred
// one), "Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994".
// Every date is GMT. A text that is not exactly one of them, names a day
// that does not exist, or a weekday that is not that date's, reads as
// nothing.
class HttpDate {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static std::optional<TimePoint> parse(std::string_view text);
};

}  // namespace net
