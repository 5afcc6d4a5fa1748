#include "event_clock.h"

#include <QTimer>

namespace tumblekast {

namespace {

class SystemEventClock final : public EventClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }

    // Qt's timers count whole milliseconds; rounded up, a wake never comes
    // early. A precise timer keeps to its millisecond where a coarse one may
    // be off by a twentieth of its time.
    void wakeAt(TimePoint when, std::function<void()> wake) override
    {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - now());
        QTimer::singleShot(std::max(wait, std::chrono::milliseconds(0)), Qt::PreciseTimer, std::move(wake));
    }
};

}

EventClock& EventClock::system()
{
    static SystemEventClock clock;
    return clock;
}

}
