#pragma once

namespace platform {

// The run loop's source of time, in seconds on a monotonic scale. Real in the
// application, virtual in tests, so that every timing is testable.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
};

}  // namespace platform
