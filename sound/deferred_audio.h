#pragma once

#include "audio_sink.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tumblekast {

// Opens the real output only when the first sound is played. Loading SDL's
// forty libraries and looking for a device (PulseAudio, then ALSA) would
// otherwise take the processor from the window's first appearance, and a
// game played without sound needs neither; the first sound of a game is a
// shake the player waits for anyway.
class DeferredAudio final : public AudioSink {
public:
    using Opener = std::function<std::unique_ptr<AudioSink>()>;

    explicit DeferredAudio(Opener open);

    void play(std::span<const std::uint8_t> samples) override;
    void whenFinished(std::function<void()> finished) override;

private:
    Opener m_open;
    std::unique_ptr<AudioSink> m_sink;
    // Ends before the output is open are told through the event loop while
    // this lives.
    QObject m_eventLoopContext;
};

}
