/*
 * Paces frame wake-ups against the planned end of the last pause rather than the moment the call
 * comes.
 */
#include "frame_pacer.h"

namespace tumblekast {

FramePacer::FramePacer(EventClock& clock)
    : m_clock(&clock)
{
}

void FramePacer::wakeAfter(std::chrono::milliseconds pause, std::function<void()> wake)
{
    const EventClock::TimePoint now = m_clock->now();
    const EventClock::TimePoint onTime = m_lastEnd + pause;
    // Pause 10 ms, last end 100: a call at 103 wakes at 110; one at 115 wakes at 125.
    m_lastEnd = onTime > now ? onTime : now + pause;
    m_clock->wakeAt(m_lastEnd, std::move(wake));
}

}
