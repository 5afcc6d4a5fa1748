#include "precise_sleep.h"

#include <chrono>
#include <thread>

namespace tumblekast {

void sleepPrecisely(int milliseconds)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto AwakeMargin = std::chrono::microseconds(300);
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    std::this_thread::sleep_until(deadline - AwakeMargin);
    while (Clock::now() < deadline) {
    }
}

}
