#pragma once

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

    // Calls `finished` once the sound last handed to play() has been heard
    // to its end, from the calling thread's event loop and never inside this
    // call; on the next turn of the loop when nothing plays or nothing can be
    // heard. A sound played meanwhile cuts the one asked about off, so
    // `finished` then waits for the newer one's end.
    virtual void whenFinished(std::function<void()> finished) = 0;
};

// The computer's default audio output, opened when the first sound is played.
// Without one the sink stays silent and tells every sound's end at once.
std::unique_ptr<AudioSink> openSystemAudio();

}
