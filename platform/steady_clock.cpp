/*
 * Gives the game the system's steady clock and a real thread sleep, one instance shared by every
 * caller.
 */
#include "steady_clock.h"

#include <thread>

namespace tumblekast {

namespace {

class SystemClock final : public SteadyClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepUntil(TimePoint until) override { std::this_thread::sleep_until(until); }
};

}

SteadyClock& SteadyClock::system()
{
    static SystemClock clock;
    return clock;
}

}
