/*
 * Works out Beijing's time of day by plain arithmetic on UTC seconds.
 */
#include "BeijingTime.h"

#include "ServiceClock.h"

int BeijingTime::secondOfDay(std::chrono::system_clock::time_point when) {
  constexpr long long kOffset = 8 * 3600;
  const long long utc = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
  // The second modulo handles times before 1970: -1200 after the offset becomes 85200, not a
  // negative second.
  return static_cast<int>(((utc + kOffset) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay);
}

int BeijingTime::serviceSecondOfDay() { return secondOfDay(net::ServiceClock::shared().now()); }
