#pragma once

#include "audio_sink.h"
#include "sound_mixer.h"
#include "steady_clock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace tumblekast {

struct SdlAudioApi;

// Plays through SDL's audio, which runs on a thread of its own, so a sound
// goes on while the GUI thread sleeps through an animation. The device is
// opened for the sound effects' own format (SDL converts to whatever the
// output wants) and closed again soon after the last sound has ended: SDL 2
// keeps feeding an open device, paused or not, and that would wake the
// program hundreds of times a second for as long as it runs. Opening it
// again takes a millisecond or two, so the next sound starts as promptly;
// closing takes far longer and happens aside.
class SdlAudioSink final : public AudioSink {
public:
    using Clock = std::chrono::steady_clock;
    // How the calling thread waits for a sound to end.
    using SleepUntil = std::function<void(Clock::time_point)>;

    // SDL as loaded from the system, on the system's clock.
    explicit SdlAudioSink(SleepUntil sleepUntil = plainSleep);
    // A test's own SDL functions (none: no SDL installed) and clock.
    SdlAudioSink(const SdlAudioApi* sdl, SteadyClock& clock);
    ~SdlAudioSink() override;
    SdlAudioSink(const SdlAudioSink&) = delete;
    SdlAudioSink& operator=(const SdlAudioSink&) = delete;

    // False when there is no audio output, it could not be opened or SDL is
    // not installed; the sink is silent then.
    bool hasOutput() const { return m_hasOutput; }

    // True while the device is closed because nothing has played for a
    // while; the next sound opens it again.
    bool isResting() const { return m_hasOutput && m_device == 0; }

    void play(std::span<const std::uint8_t> samples) override;
    void waitUntilFinished() override;

private:
    static void plainSleep(Clock::time_point until);

    void start();
    bool openDevice();
    void closeDevice();
    bool deviceFailed() const;
    // On the audio thread, whenever the device wants samples.
    static void feed(void* sink, std::uint8_t* buffer, int length);
    void feed(std::span<std::uint8_t> buffer);
    // On the GUI thread, when the audio thread has handed out silence long enough.
    void restIfStillSilent();

    // The clock the sink reads and sleeps on, and the one it made itself
    // when given only a way to sleep.
    std::unique_ptr<SteadyClock> m_ownClock;
    SteadyClock& m_clock;
    const SdlAudioApi* m_sdl = nullptr;
    bool m_audioStarted = false;
    bool m_hasOutput = false;
    std::uint32_t m_device = 0;
    // Devices gone to rest that are still being closed.
    std::vector<std::future<void>> m_closing;
    // The GUI thread's end of the audio thread's call to rest.
    std::unique_ptr<QObject> m_guiThread;

    // Shared with the audio thread, under SDL's lock of the device:
    SoundMixer m_mixer;
    // When the first samples of the sound last played went to the device.
    std::optional<Clock::time_point> m_soundBegan;
    bool m_restAsked = false;
};

}
