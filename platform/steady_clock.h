#pragma once

#include <chrono>

namespace tumblekast {

// The time as the game reads it and sleeps on it: the system's steady clock,
// or a test's own, which tells how long a wait was without a stopwatch.
class SteadyClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SteadyClock() = default;
    virtual TimePoint now() const = 0;
    virtual void sleepUntil(TimePoint until) = 0;

    static SteadyClock& system();
};

}
