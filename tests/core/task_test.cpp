#include "task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumblekast::test {
namespace {

// The pauses of a test's operations, each ended when the test says.
struct Pauses {
    std::vector<Later::Ended> waiting;

    Later pause()
    {
        return Later([this](Later::Ended ended) { waiting.push_back(std::move(ended)); });
    }
};

// Counts its own destruction, to see an operation's frame go.
struct Witness {
    int& destroyed;
    ~Witness() { ++destroyed; }
};

Task<int> twoSteps(Pauses& pauses, std::vector<std::string>& steps)
{
    steps.push_back("first");
    co_await pauses.pause();
    steps.push_back("second");
    co_return 2;
}

Task<> outer(Pauses& pauses, std::vector<std::string>& steps)
{
    const int result = co_await twoSteps(pauses, steps);
    steps.push_back("outer got " + std::to_string(result));
}

TEST(Task, goesOnWhereItsPauseEndsAndSaysOnceThatItIsDone)
{
    Pauses pauses;
    std::vector<std::string> steps;
    int done = 0;
    Task<> task = outer(pauses, steps);
    task.start([&done] { ++done; });
    EXPECT_EQ(steps, std::vector<std::string> { "first" });
    EXPECT_EQ(done, 0);

    const Later::Ended end = pauses.waiting.at(0);
    end();
    // The pause's end said twice resumes nothing a second time.
    end();
    EXPECT_EQ(steps, (std::vector<std::string> { "first", "second", "outer got 2" }));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(task.done());
}

// Something that has ended by the time `begin` returns (a sound that cannot
// play, an animation with nothing to draw) lets the operation go straight on.
TEST(Task, anEndInsideBeginGoesStraightOn)
{
    std::vector<std::string> steps;
    int done = 0;
    auto operation = [&steps]() -> Task<> {
        steps.push_back("before");
        co_await Later([](Later::Ended ended) {
            ended();
            ended();
        });
        steps.push_back("after");
    };
    Task<> task = operation();
    task.start([&done] { ++done; });
    EXPECT_EQ(steps, (std::vector<std::string> { "before", "after" }));
    EXPECT_EQ(done, 1);
}

// A window closed mid-roll destroys the operation where it stands: its frames
// go, every task it awaits with it, and an end that comes later does nothing.
TEST(Task, destroyedWhileSuspendedIsNeverResumed)
{
    Pauses pauses;
    int destroyed = 0;
    int done = 0;
    bool resumed = false;
    auto inner = [&]() -> Task<> {
        Witness witness { destroyed };
        co_await pauses.pause();
        resumed = true;
    };
    auto operation = [&]() -> Task<> {
        Witness witness { destroyed };
        co_await inner();
        resumed = true;
    };
    auto task = std::make_unique<Task<>>(operation());
    task->start([&done] { ++done; });
    ASSERT_EQ(pauses.waiting.size(), 1U);

    task.reset();
    EXPECT_EQ(destroyed, 2);
    pauses.waiting[0]();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(done, 0);
}

}
}
