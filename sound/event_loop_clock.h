#pragma once

#include "sound_clock.h"

#include <QTimer>

namespace tumblekast {

// The system's steady clock, its alarm a precise timer of the event loop.
class EventLoopClock final : public SoundClock {
public:
    EventLoopClock();

    TimePoint now() const override;
    void setAlarm(TimePoint when, std::function<void()> ring) override;

private:
    QTimer m_timer;
    std::function<void()> m_ring;
};

}
