#pragma once

#include "steady_clock.h"

#include <algorithm>

namespace tumblekast {

// Time that passes only when its owner sleeps on it or the test moves it on,
// and, when given a tick, by that much at each reading, as a thread that
// waits awake sees it.
class FakeClock final : public SteadyClock {
public:
    explicit FakeClock(std::chrono::microseconds tick = {})
        : m_tick(tick)
    {
    }

    TimePoint now() const override { return m_now += m_tick; }
    void sleepUntil(TimePoint until) override
    {
        m_sleptUntil = until;
        m_now = std::max(m_now, until);
    }

    void advance(std::chrono::milliseconds time) { m_now += time; }
    // Where the last sleep was to end.
    TimePoint sleptUntil() const { return m_sleptUntil; }

private:
    std::chrono::microseconds m_tick;
    mutable TimePoint m_now;
    TimePoint m_sleptUntil;
};

}
