#include "event_clock.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace tumblekast {
namespace {

using namespace std::chrono_literals;

// The system's clock wakes through the event loop, in the order of the
// moments asked for, and never before its moment: a mistake of unit or of
// rounding would wake a pause early.
TEST(SystemEventClock, wakesInOrderAndNeverEarly)
{
    EventClock& clock = EventClock::system();
    const EventClock::TimePoint start = clock.now();
    std::vector<std::pair<int, EventClock::TimePoint>> woken;
    for (const std::pair<int, std::chrono::milliseconds>& wake : { std::pair { 2, 7ms }, std::pair { 1, 3ms }, std::pair { 3, 12ms } }) {
        const int name = wake.first;
        clock.wakeAt(start + wake.second, [&woken, &clock, name] { woken.emplace_back(name, clock.now()); });
    }
    EXPECT_TRUE(woken.empty()) << "woke inside the call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return woken.size() == 3; }, 5000));
    EXPECT_EQ(woken[0].first, 1);
    EXPECT_EQ(woken[1].first, 2);
    EXPECT_EQ(woken[2].first, 3);
    EXPECT_GE(woken[0].second, start + 3ms);
    EXPECT_GE(woken[1].second, start + 7ms);
    EXPECT_GE(woken[2].second, start + 12ms);
}

}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
