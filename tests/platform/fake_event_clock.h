#pragma once

#include "event_clock.h"

#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace tumblekast {

// The event loop's clock as a test keeps it: time moves only when the test
// says, and the wake-ups asked for are made as it passes their moments, in
// the order of their moments.
class FakeEventClock final : public EventClock {
public:
    TimePoint now() const override { return m_now; }
    void wakeAt(TimePoint when, std::function<void()> wake) override { m_wakes.emplace(when, std::move(wake)); }

    bool hasWakes() const { return !m_wakes.empty(); }
    TimePoint nextWake() const { return m_wakes.begin()->first; }

    // Moves to the next moment a wake-up was asked for, `late` after it, and
    // makes that wake-up.
    void wakeNext(std::chrono::microseconds late = {})
    {
        auto next = m_wakes.begin();
        m_now = next->first + late;
        const std::function<void()> wake = std::move(next->second);
        m_wakes.erase(next);
        wake();
    }

    void advance(std::chrono::milliseconds time) { m_now += time; }

private:
    TimePoint m_now { std::chrono::hours(1) };
    std::multimap<TimePoint, std::function<void()>> m_wakes;
};

// A clock on which every pause passes at once: the time jumps to the moment
// asked for and the wake-up comes inside the call, so an animation runs to
// its end without an event loop. The pauses asked for are written down, and
// `duringPause` runs at each, before its wake-up.
class InstantEventClock final : public EventClock {
public:
    std::vector<std::chrono::milliseconds> pauses;
    std::function<void()> duringPause;

    TimePoint now() const override { return m_now; }
    void wakeAt(TimePoint when, std::function<void()> wake) override
    {
        pauses.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(when - m_now));
        if (duringPause)
            duringPause();
        m_now = when;
        wake();
    }

private:
    TimePoint m_now { std::chrono::hours(1) };
};

// A clock on which every pause passes at once, but through the event loop:
// the game pauses as it would on the system's clock, and input that arrives
// meanwhile meets it paused. `duringPause` runs as each pause begins, and
// `pauseEnds` as it ends, before the wake-up.
class LoopEventClock final : public EventClock {
public:
    std::function<void()> duringPause;
    std::function<void()> pauseEnds;

    TimePoint now() const override { return m_now; }
    void wakeAt(TimePoint when, std::function<void()> wake) override
    {
        if (duringPause)
            duringPause();
        m_now = std::max(m_now, when);
        QTimer::singleShot(0, [this, wake = std::move(wake)] {
            if (pauseEnds)
                pauseEnds();
            wake();
        });
    }

private:
    TimePoint m_now { std::chrono::hours(1) };
};

}
