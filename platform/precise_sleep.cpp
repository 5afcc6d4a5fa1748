#include "precise_sleep.h"

#include <QCoreApplication>

#include <algorithm>
#include <thread>

namespace tumblekast {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto AwakeMargin = 300us;
// The longest a queued call waits while the game sleeps; a screen reader
// gives up after far longer, and a roll's frames are shorter anyway.
constexpr auto AnswerSlice = 10ms;

// Queued calls arrive as meta-call events. Input never does: the window
// system's events are not read here, and the game's own presses are events
// of another type.
void answerQueuedCalls()
{
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

}

void sleepPrecisely(int milliseconds)
{
    sleepPreciselyUntil(Clock::now() + std::chrono::milliseconds(milliseconds));
}

void sleepPreciselyUntil(Clock::time_point deadline)
{
    const Clock::time_point wakeAt = deadline - AwakeMargin;
    for (;;) {
        answerQueuedCalls();
        const Clock::time_point now = Clock::now();
        if (now >= wakeAt)
            break;
        std::this_thread::sleep_until(std::min(wakeAt, now + AnswerSlice));
    }
    while (Clock::now() < deadline) {
    }
}

}
