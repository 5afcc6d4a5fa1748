#pragma once

#include "audio_sink.h"

#include <chrono>
#include <cstdint>

namespace tumblekast {

struct SdlAudioApi;

// Plays through SDL's audio, which runs on a thread of its own, so a sound
// goes on while the GUI thread sleeps through an animation. The device is
// opened once, by the constructor, for the sound effects' own format; SDL
// converts to whatever the output wants.
class SdlAudioSink final : public AudioSink {
public:
    SdlAudioSink();
    ~SdlAudioSink() override;
    SdlAudioSink(const SdlAudioSink&) = delete;
    SdlAudioSink& operator=(const SdlAudioSink&) = delete;

    // False when there is no audio output, it could not be opened or SDL is
    // not installed; the sink is silent then.
    bool isOpen() const { return m_device != 0; }

    void play(std::span<const std::uint8_t> samples) override;
    void waitUntilFinished() override;

private:
    using Clock = std::chrono::steady_clock;

    void open();

    const SdlAudioApi* m_sdl = nullptr;
    bool m_audioStarted = false;
    std::uint32_t m_device = 0;
    // How long the device takes to play one buffer that SDL hands it.
    Clock::duration m_bufferTime {};
    // When the sound last queued should have been heard to its end.
    Clock::time_point m_expectedEnd {};
};

}
