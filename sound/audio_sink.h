#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace tumblekast {

// Where the sound effects are heard: 8-bit unsigned mono PCM at 22,050
// samples a second, one sound at a time.
class AudioSink {
public:
    virtual ~AudioSink() = default;

    // Starts `samples` (copied) and returns at once. Whatever still plays is
    // cut off: the newest sound wins.
    virtual void play(std::span<const std::uint8_t> samples) = 0;

    // Returns once the sound last handed to play() has been heard to its end;
    // at once when nothing plays or nothing can be heard.
    virtual void waitUntilFinished() = 0;
};

// The computer's default audio output, opened when the first sound is played.
// Without one the sink stays silent and never waits. A waited sound is waited
// for with `sleepUntil`, or with the system's plain sleep.
std::unique_ptr<AudioSink> openSystemAudio(
    std::function<void(std::chrono::steady_clock::time_point)> sleepUntil = {});

}
