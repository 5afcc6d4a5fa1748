#include "event_loop_clock.h"

#include <algorithm>

namespace tumblekast {

EventLoopClock::EventLoopClock()
{
    // A coarse timer may end a waited sound several milliseconds late.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { m_ring(); });
}

SoundClock::TimePoint EventLoopClock::now() const
{
    return std::chrono::steady_clock::now();
}

// The timer counts whole milliseconds; rounding up rings it at the moment
// or just after, never before.
void EventLoopClock::setAlarm(TimePoint when, std::function<void()> ring)
{
    m_ring = std::move(ring);
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - now());
    m_timer.start(std::max(wait, std::chrono::milliseconds(0)));
}

}
