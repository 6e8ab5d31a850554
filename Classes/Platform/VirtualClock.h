#pragma once

#include "Clock.h"

namespace platform {

// A clock that only moves when told to. The run loop's advance() moves it
// event by event; a blocking wait moves it past the wait at once.
class VirtualClock : public Clock {
 public:
  double now() const override { return now_; }
  void set(double seconds) {
    if (seconds > now_) now_ = seconds;
  }

 private:
  double now_ = 1000.0;
};

}  // namespace platform
