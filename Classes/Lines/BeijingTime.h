#pragma once

#include <chrono>

// The city's clock: Beijing keeps UTC+8 all year, so its time of day is
// worked out from UTC rather than through the machine's zone. The service
// writes its times (departures, refresh times) on this clock.
class BeijingTime {
 public:
  static constexpr int kSecondsPerDay = 24 * 3600;

  // Seconds since Beijing's midnight, 0 to 86399.
  static int secondOfDay(std::chrono::system_clock::time_point when);
  // The same for now, on the service's clock (net::ServiceClock), which
  // the buses the service shows run by.
  static int serviceSecondOfDay();
};
