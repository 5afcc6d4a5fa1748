#include "event_clock.h"

#include <QTimer>

#include <algorithm>

namespace tumblekast {

namespace {

class SystemEventClock final : public EventClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }

    // A precise timer keeps to its millisecond where a coarse one may be off
    // by a twentieth of its time.
    void wakeAt(TimePoint when, std::function<void()> wake) override
    {
        QTimer::singleShot(timerWait(now(), when), Qt::PreciseTimer, std::move(wake));
    }
};

}

std::chrono::milliseconds timerWait(EventClock::TimePoint now, EventClock::TimePoint when)
{
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(when - now), std::chrono::milliseconds(0));
}

EventClock& EventClock::system()
{
    static SystemEventClock clock;
    return clock;
}

}
