#include "event_loop_clock.h"

#include "event_clock.h"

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

void EventLoopClock::setAlarm(TimePoint when, std::function<void()> ring)
{
    m_ring = std::move(ring);
    m_timer.start(timerWait(now(), when));
}

}
