// How promptly a sound starts once the audio device has gone to rest after
// the last one, its reopening included. A sound's end is told once it has
// lasted its length from the moment its first samples reached the device, so
// a Click takes its own 47 ms plus that start-up time.
//
//     sound_bench [rounds]

#include "sdl_audio_sink.h"
#include "sdl_audio_threads.h"
#include "sound_effects.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace tumblekast;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double ClickMilliseconds = 47.0;

// Runs the event loop, as the idle game does, until `done` (looked at every
// few milliseconds) or five seconds have passed. The loop sleeps meanwhile:
// one that spun would take a core from SDL's and the sound server's threads.
template<typename Condition>
bool runEventsUntil(Condition done)
{
    QEventLoop loop;
    QTimer look;
    look.callOnTimeout([&] {
        if (done())
            loop.quit();
    });
    look.start(5);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

// A PulseAudio null sink that has been idle sleeps for up to two seconds
// before it takes the samples of a new stream, and the silence after a sound
// is only counted as the device takes it. The device rests once SDL's thread
// of it has ended.
bool waitForRest()
{
    return runEventsUntil([] { return test::sdlAudioThreads() == 0; });
}

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    SdlAudioSink sink;
    // SDL's start opens the device, and a thread of SDL's feeds it.
    if (!runEventsUntil([] { return test::sdlAudioThreads() > 0; })) {
        std::fprintf(stderr, "no audio output\n");
        return 1;
    }
    SoundEffects effects(sink, [] { return true; });
    std::vector<double> startMs;
    for (int round = 0; round < rounds; ++round) {
        if (!waitForRest()) {
            std::fprintf(stderr, "the audio device did not go to rest\n");
            return 1;
        }
        const Clock::time_point begin = Clock::now();
        std::optional<Clock::time_point> ended;
        effects.PlayWave("Click", [&ended] { ended = Clock::now(); });
        if (!runEventsUntil([&ended] { return ended.has_value(); })) {
            std::fprintf(stderr, "the click did not end\n");
            return 1;
        }
        const double tookMs = std::chrono::duration<double, std::milli>(*ended - begin).count();
        startMs.push_back(tookMs - ClickMilliseconds);
    }
    std::sort(startMs.begin(), startMs.end());
    std::printf("a sound's start after the device went to rest: median %.1f ms, slowest %.1f ms (%d sounds)\n",
        startMs[startMs.size() / 2], startMs.back(), rounds);
    return 0;
}
