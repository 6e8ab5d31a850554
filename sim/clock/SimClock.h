#pragma once

#include <functional>

namespace bussim {

// The simulated clock: starts at a fixed time of the first simulated day and runs at
// `speed` simulated seconds per real second. Time is counted in simulated seconds
// since midnight of the first day, so it keeps growing past 24:00.
class SimClock {
public:
    // Real seconds from any fixed origin; a steady clock in the program, a counter in tests.
    using RealSeconds = std::function<double()>;

    SimClock(double startSecondsOfDay, double speed, RealSeconds realSeconds = steadySeconds);

    double now() const;
    double speed() const { return speed_; }

    static double steadySeconds();

private:
    double start_;
    double speed_;
    RealSeconds realSeconds_;
    double realOrigin_;
};

} // namespace bussim
