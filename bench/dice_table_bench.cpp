// How long the dice table takes to draw and show a frame, and whether a full
// animated first roll stays close to the 780 ms its pauses take. Run it on a
// real X server (make bench uses Xvfb): the offscreen platform shows nothing.
#include "dice_table.h"
#include "frame_upload.h"
#include "precise_sleep.h"

#include <QApplication>
#include <QTest>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using tumblekast::DiceTable;

constexpr int FramesIntoSlot1 = 55;
constexpr double FirstRollPauses = 0.780; // seconds: 195 frames of 4 ms

DiceTable* g_table = nullptr;

void rollAllSix()
{
    for (int slot = 1; slot <= 6; ++slot)
        g_table->RollInDie(slot, slot);
}

// One frame: the die drawn, the strip behind it cleared, the edge redrawn and
// the changed part put on screen. Pauses are left out.
void BM_AnimationFrame(benchmark::State& state)
{
    g_table->setSleep([](int) {});
    for (auto _ : state) {
        g_table->PaintTable();
        g_table->RollInDie(1, 5);
    }
    state.counters["frame"] = benchmark::Counter(double(state.iterations()) * FramesIntoSlot1,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Six dice rolling in one after another with real pauses, against the 780 ms
// the pauses alone take; the table's own sleep and the system's plain one.
void BM_FirstRoll(benchmark::State& state)
{
    if (state.range(0) == 0)
        g_table->setSleep(tumblekast::sleepPrecisely);
    else
        g_table->setSleep([](int milliseconds) { QThread::msleep(milliseconds); });
    double total = 0;
    double best = 1e9;
    for (auto _ : state) {
        g_table->PaintTable();
        const auto start = std::chrono::steady_clock::now();
        rollAllSix();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        total += took.count();
        best = std::min(best, took.count());
    }
    // Other programs on the machine only ever make a roll slower, so the best
    // run shows the table's own cost; the mean shows what the player may see.
    state.counters["of_pauses"] = total / double(state.iterations()) / FirstRollPauses;
    state.counters["best_of_pauses"] = best / FirstRollPauses;
    state.SetLabel(state.range(0) == 0 ? "table's sleep" : "QThread::msleep");
}

}

BENCHMARK(BM_AnimationFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstRoll)->Arg(0)->Arg(1)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    tumblekast::sendFramesWithoutWaiting();
    QApplication app(argc, argv);
    DiceTable table([] { return true; });
    table.show();
    if (!QTest::qWaitForWindowExposed(&table))
        return 1;
    g_table = &table;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
