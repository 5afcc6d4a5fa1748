// How long the dice table takes to draw and show a frame, and whether a full
// animated first roll stays close to the 780 ms its pauses take. Run it on a
// real X server (make bench uses Xvfb): the offscreen platform shows nothing.
#include "dice_table.h"
#include "frame_upload.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace tumblekast;

constexpr int FramesIntoSlot1 = 55;
constexpr double FirstRollPauses = 0.780; // seconds: 195 frames of 4 ms

// Pauses that pass at once, for the cost of the frames alone.
class NoPauses final : public EventClock {
public:
    TimePoint now() const override { return {}; }
    void wakeAt(TimePoint, std::function<void()> wake) override { wake(); }
};

NoPauses g_noPauses;
DiceTable* g_stillTable = nullptr;
DiceTable* g_table = nullptr;

Task<> rollAllSix(DiceTable& table)
{
    for (int slot = 1; slot <= 6; ++slot)
        co_await table.RollInDie(slot, slot);
}

// Runs the roll with the event loop timing its pauses, as the game does.
void rollWithTheEventLoop(DiceTable& table)
{
    Task<> roll = rollAllSix(table);
    bool done = false;
    roll.start([&done] { done = true; });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// One frame: the die drawn, the strip behind it cleared, the edge redrawn and
// the changed part put on screen. Pauses are left out.
void BM_AnimationFrame(benchmark::State& state)
{
    for (auto _ : state) {
        g_stillTable->PaintTable();
        g_stillTable->RollInDie(1, 5).start({});
    }
    state.counters["frame"] = benchmark::Counter(double(state.iterations()) * FramesIntoSlot1,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Six dice rolling in one after another with real pauses, timed by the event
// loop, against the 780 ms the pauses alone take.
void BM_FirstRoll(benchmark::State& state)
{
    double total = 0;
    double best = 1e9;
    double first = 0;
    for (auto _ : state) {
        g_table->PaintTable();
        const auto start = std::chrono::steady_clock::now();
        rollWithTheEventLoop(*g_table);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        total += took.count();
        best = std::min(best, took.count());
        if (first == 0)
            first = took.count();
    }
    // Other programs on the machine only ever make a roll slower, so the best
    // run shows the table's own cost; the mean shows what the player may see.
    state.counters["of_pauses"] = total / double(state.iterations()) / FirstRollPauses;
    state.counters["best_of_pauses"] = best / FirstRollPauses;
    // The table's very first roll, which draws the first dice it ever shows.
    state.counters["first_of_pauses"] = first / FirstRollPauses;
}

}

BENCHMARK(BM_AnimationFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstRoll)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    tumblekast::sendFramesWithoutWaiting();
    QApplication app(argc, argv);
    DiceTable table([] { return true; });
    DiceTable stillTable([] { return true; }, g_noPauses);
    table.show();
    stillTable.show();
    if (!QTest::qWaitForWindowExposed(&table) || !QTest::qWaitForWindowExposed(&stillTable))
        return 1;
    g_table = &table;
    g_stillTable = &stillTable;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
