#pragma once

#include "Clock.h"

#include <chrono>

namespace platform {

// Seconds since the clock was made, on the machine's steady clock.
class RealClock : public Clock {
 public:
  RealClock() : start_(std::chrono::steady_clock::now()) {}
  double now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
