#pragma once

#include <chrono>
#include <functional>

namespace tumblekast {

// The time as the game's event loop keeps it: the steady clock, and calls
// made by the event loop once a moment on it has come. Tests stand in for it
// with a clock that moves only when they say.
class EventClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~EventClock() = default;
    virtual TimePoint now() const = 0;
    // Has the event loop of the calling thread call `wake` once `when` has
    // come, never before; it may come a little after.
    virtual void wakeAt(TimePoint when, std::function<void()> wake) = 0;

    static EventClock& system();
};

// What a timer of the event loop, which counts whole milliseconds, waits
// from `now` to `when`: rounded up, so that it never rings early.
std::chrono::milliseconds timerWait(EventClock::TimePoint now, EventClock::TimePoint when);

}
