#pragma once

#include <chrono>
#include <functional>

namespace tumblekast {

// The time by which the sound's end is told: read on any thread, and rung
// from the event loop of the thread that owns the clock. Tests use one of
// their own, whose time moves only when they say.
class SoundClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SoundClock() = default;
    virtual TimePoint now() const = 0;

    // Calls `ring` from the event loop once `when` has come, on the next
    // turn of the loop when it has already; never inside this call. There
    // is one alarm: setting it again replaces the earlier one.
    virtual void setAlarm(TimePoint when, std::function<void()> ring) = 0;
};

}
