#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace net {

// The service's time, as its replies carry it in their Date header. What
// the rider reads about the service (whether today's service has ended,
// when a vehicle was last refreshed) is told on this clock, so it agrees
// with the buses the service shows even when the device's clock is wrong
// or the service keeps a day of its own. It keeps the difference between
// the two clocks from the latest reply whose Date could be read; until one
// has come it is the device's clock. It also holds the device's own clock,
// on which what the rider did on the device (when a list was last pulled)
// is told, whatever the service's time.
class ServiceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using DeviceClock = std::function<TimePoint()>;

  static ServiceClock& shared();
  // Forgets the service's time and goes back to the system's clock.
  static void resetShared();

  TimePoint now() const;
  // The device's own time, untouched by any reply.
  TimePoint deviceNow() const { return deviceClock_(); }
  // A reply has just arrived with this Date header; a missing or malformed
  // one changes nothing.
  void noteReplyDate(std::string_view dateHeader);
  // The device's own clock (the system's unless a test fixes it).
  void setDeviceClock(DeviceClock clock) { deviceClock_ = std::move(clock); }

 private:
  DeviceClock deviceClock_ = [] { return std::chrono::system_clock::now(); };
  std::optional<std::chrono::system_clock::duration> serviceAhead_;
};

}  // namespace net
