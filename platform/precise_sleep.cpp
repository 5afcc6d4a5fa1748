#include "precise_sleep.h"

#include "steady_clock.h"

#include <QCoreApplication>

#include <algorithm>

namespace tumblekast {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto AwakeMargin = 300us;
// The longest a queued call waits while the game sleeps. A screen reader
// asks a hundred or so calls one after another before it speaks, and the
// keys it is told of wait for it meanwhile: at 10 ms a call that came to
// half a second, five times the toolkit's patience with a key.
constexpr auto AnswerSlice = 1ms;

// Queued calls arrive as meta-call events. Input never does: the window
// system's events are not read here, and the game's own presses are events
// of another type.
void answerQueuedCalls()
{
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void sleepUntilOn(SteadyClock& clock, Clock::time_point deadline)
{
    const Clock::time_point wakeAt = deadline - AwakeMargin;
    for (;;) {
        answerQueuedCalls();
        const Clock::time_point now = clock.now();
        if (now >= wakeAt)
            break;
        clock.sleepUntil(std::min(wakeAt, now + AnswerSlice));
    }
    while (clock.now() < deadline) {
    }
}

}

void sleepPrecisely(int milliseconds)
{
    sleepPreciselyOn(SteadyClock::system(), milliseconds);
}

void sleepPreciselyUntil(Clock::time_point deadline)
{
    sleepUntilOn(SteadyClock::system(), deadline);
}

void sleepPreciselyOn(SteadyClock& clock, int milliseconds)
{
    sleepUntilOn(clock, clock.now() + std::chrono::milliseconds(milliseconds));
}

}
