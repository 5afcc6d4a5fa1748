#pragma once

#include "event_clock.h"

namespace tumblekast {

// Times the pauses between an animation's frames on the event loop. Each
// pause ends a set time after the one before was to end, not after the late
// moment it really ended, so the small delays of every wake-up do not add up
// over the 195 frames of a roll. After a break longer than a pause (between
// operations, or while one waited for input or a box) the next pause counts
// from the moment it begins.
class FramePacer {
public:
    explicit FramePacer(EventClock& clock = EventClock::system());

    // Calls `wake` from the event loop once the pause has passed.
    void wakeAfter(std::chrono::milliseconds pause, std::function<void()> wake);

private:
    EventClock* m_clock;
    EventClock::TimePoint m_lastEnd {};
};

}
