/*
 * Scales the real seconds since construction: started at 21600 with speed 60, it reads 22200 after
 * ten seconds.
 */
#include "clock/SimClock.h"

#include <chrono>

namespace bussim {

// realOrigin_ calls realSeconds_, so it must stay declared after it.
SimClock::SimClock(double startSecondsOfDay, double speed, RealSeconds realSeconds)
    : start_(startSecondsOfDay), speed_(speed), realSeconds_(std::move(realSeconds)),
      realOrigin_(realSeconds_()) {}

double SimClock::now() const {
    return start_ + (realSeconds_() - realOrigin_) * speed_;
}

double SimClock::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace bussim
