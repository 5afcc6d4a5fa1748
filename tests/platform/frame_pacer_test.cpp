#include "fake_event_clock.h"
#include "frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tumblekast {
namespace {

using namespace std::chrono_literals;

// Frames are paced on the animation's own clock: each pause ends its length
// after the last one was to end, however late the event loop woke for it.
TEST(FramePacer, lateWakeUpsDoNotAddUp)
{
    FakeEventClock clock;
    FramePacer pacer(clock);
    const EventClock::TimePoint start = clock.now();
    std::vector<std::chrono::microseconds> ends;
    std::function<void()> next = [&] {
        ends.push_back(std::chrono::duration_cast<std::chrono::microseconds>(clock.now() - start));
        if (ends.size() < 4)
            pacer.wakeAfter(4ms, next);
    };
    pacer.wakeAfter(4ms, next);
    while (clock.hasWakes())
        clock.wakeNext(700us);
    EXPECT_EQ(ends, (std::vector<std::chrono::microseconds> { 4700us, 8700us, 12700us, 16700us }));
}

// A pause that begins after a break (a box, waiting input, the time between
// two operations) lasts its whole length from its beginning.
TEST(FramePacer, pauseAfterABreakCountsFromItsBeginning)
{
    FakeEventClock clock;
    FramePacer pacer(clock);
    pacer.wakeAfter(16ms, [] { });
    clock.wakeNext();
    clock.advance(1000ms);
    const EventClock::TimePoint begin = clock.now();
    pacer.wakeAfter(8ms, [] { });
    EXPECT_EQ(clock.nextWake() - begin, 8ms);
}

// Late by more than a pause, the animation does not rush its next frames to
// catch up.
TEST(FramePacer, frameLateByMoreThanAPauseIsNotFollowedAtOnce)
{
    FakeEventClock clock;
    FramePacer pacer(clock);
    pacer.wakeAfter(4ms, [] { });
    clock.wakeNext(6ms);
    const EventClock::TimePoint woke = clock.now();
    pacer.wakeAfter(4ms, [] { });
    EXPECT_EQ(clock.nextWake() - woke, 4ms);
}

}
}
