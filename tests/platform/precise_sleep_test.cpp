#include "fake_clock.h"
#include "precise_sleep.h"

#include <gtest/gtest.h>

namespace tumblekast {
namespace {

using namespace std::chrono_literals;

class SleepPrecisely : public testing::TestWithParam<int> {};

// Frames follow each other every few milliseconds; a pause must end neither
// early nor late, and must sleep through all but its last moments.
TEST_P(SleepPrecisely, endsWhenItsTimeIsUpHavingSleptMostOfIt)
{
    const std::chrono::milliseconds pause(GetParam());
    FakeClock clock(10us);
    const SteadyClock::TimePoint start = clock.now();
    sleepPreciselyOn(clock, GetParam());
    const auto slept = clock.now() - start;
    EXPECT_GE(slept, pause);
    EXPECT_LT(slept, pause + 50us);
    EXPECT_GE(clock.sleptUntil(), start + pause - 1ms);
}

INSTANTIATE_TEST_SUITE_P(Pauses, SleepPrecisely, testing::Values(1, 4, 16, 195));

}
}
