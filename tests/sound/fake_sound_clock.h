#pragma once

#include "sound_clock.h"

#include <QObject>

#include <optional>

namespace tumblekast::test {

// Time that passes only when the test moves it on. Its alarm rings from the
// event loop, as a timer's would, once its time has come: at once when set
// for a moment already past, otherwise when the test moves the time to it.
class FakeSoundClock final : public SoundClock {
public:
    TimePoint now() const override { return m_now; }

    void setAlarm(TimePoint when, std::function<void()> ring) override
    {
        m_alarm = when;
        m_ring = std::move(ring);
        ++m_alarmsSet;
        if (when <= m_now)
            ringSoon();
    }

    // True while an alarm waits for a time still to come.
    bool alarmAhead() const { return m_alarm && *m_alarm > m_now; }
    std::optional<TimePoint> alarm() const { return m_alarm; }

    void advance(std::chrono::milliseconds time) { m_now += time; }
    void advanceToAlarm()
    {
        m_now = std::max(m_now, *m_alarm);
        ringSoon();
    }

private:
    // An alarm set again before it rang replaces the earlier one.
    void ringSoon()
    {
        QMetaObject::invokeMethod(
            &m_eventLoopContext,
            [this, alarm = m_alarmsSet] {
                if (alarm == m_alarmsSet)
                    m_ring();
            },
            Qt::QueuedConnection);
    }

    TimePoint m_now;
    std::optional<TimePoint> m_alarm;
    std::function<void()> m_ring;
    int m_alarmsSet = 0;
    QObject m_eventLoopContext;
};

}
