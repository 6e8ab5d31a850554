/*
 * Holds one process-wide clock and stores the service's time as an offset rather than an instant,
 * so now() keeps advancing between replies.
 */
#include "ServiceClock.h"

#include "HttpDate.h"

namespace net {

namespace {

ServiceClock& instance() {
  static ServiceClock clock;
  return clock;
}

}  // namespace

ServiceClock& ServiceClock::shared() { return instance(); }

void ServiceClock::resetShared() { instance() = ServiceClock(); }

ServiceClock::TimePoint ServiceClock::now() const {
  return deviceClock_() + serviceAhead_.value_or(std::chrono::system_clock::duration::zero());
}

void ServiceClock::noteReplyDate(std::string_view dateHeader) {
  // Device at 12:00:00 and a reply dated 12:00:05 store +5 s; a slower service gives a negative
  // offset.
  if (const auto serviceTime = HttpDate::parse(dateHeader)) serviceAhead_ = *serviceTime - deviceClock_();
}

}  // namespace net
