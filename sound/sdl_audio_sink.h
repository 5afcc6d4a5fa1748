#pragma once

#include "audio_device_thread.h"
#include "audio_sink.h"
#include "calls_from_other_threads.h"
#include "sound_clock.h"
#include "sound_mixer.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace tumblekast {

struct SdlAudioApi;

// Plays through SDL's audio, which runs on a thread of its own, so a sound
// goes on while the GUI thread draws an animation. The device is opened for
// the sound effects' own format (SDL converts to whatever the output wants)
// and closed again soon after the last sound has ended: SDL 2 keeps feeding
// an open device, paused or not, and that would wake the program hundreds of
// times a second for as long as it runs. Opening it again takes a
// millisecond or two, so the next sound starts as promptly. Every call on
// the device is made by one thread of the sink's own, in order, so closing
// never races the next opening and never holds the GUI thread.
class SdlAudioSink final : public AudioSink {
public:
    using TimePoint = SoundClock::TimePoint;

    // SDL as loaded from the system, timed by the event loop.
    SdlAudioSink();
    // The caller's SDL functions (none: no SDL installed) and clock.
    SdlAudioSink(const SdlAudioApi* sdl, SoundClock& clock);
    ~SdlAudioSink() override;
    SdlAudioSink(const SdlAudioSink&) = delete;
    SdlAudioSink& operator=(const SdlAudioSink&) = delete;

    // False when there is no audio output, it could not be opened or SDL is
    // not installed; the sink is silent then. Waits for SDL's audio to start.
    bool hasOutput() const { return m_outputFound.get(); }

    void play(std::span<const std::uint8_t> samples) override;
    // A second play() before the end cuts the first sound off; every call
    // asked for until then is answered when the newest sound ends.
    void whenFinished(std::function<void()> finished) override;

private:
    void startAudioMeanwhile(std::function<const SdlAudioApi*()> findSdl);
    // On the device's thread.
    bool startAudio();
    void startDevice(unsigned sound);
    bool openDevice();
    bool reopenDevice();
    void closeDevice();
    void reportIfLost(unsigned sound);
    bool deviceFailed() const;
    // On SDL's audio thread, whenever the device wants samples.
    static void feed(void* sink, std::uint8_t* buffer, int length);
    void feed(std::span<std::uint8_t> buffer);
    // On the GUI thread.
    void restIfStillSilent();
    void deviceStarted(unsigned sound);
    void lost(unsigned sound);
    void checkEnd();
    void tellFinished();

    // The clock the sink reads and is rung by, and the one it made itself
    // when given none.
    std::unique_ptr<SoundClock> m_ownClock;
    SoundClock& m_clock;
    std::shared_future<bool> m_outputFound;

    // The GUI thread's own:
    // Calls from the other threads run in the GUI thread's event loop
    // through it, and are dropped once it is gone.
    CallsFromOtherThreads m_fromOtherThreads;
    std::vector<std::function<void()>> m_finished;
    // The sound last played: its number, counting from 1, when it was
    // handed over, when the device was started for it, and whether the
    // device failed under it.
    unsigned m_sound = 0;
    TimePoint m_playedAt;
    std::optional<TimePoint> m_deviceStartedAt;
    bool m_soundLost = false;

    // The device's thread's own:
    const SdlAudioApi* m_sdl = nullptr;
    bool m_audioStarted = false;
    std::uint32_t m_device = 0;

    // Shared with SDL's audio thread, under the lock:
    std::mutex m_mixerLock;
    SoundMixer m_mixer;
    // When the first samples of the sound last played went to the device.
    std::optional<TimePoint> m_soundBegan;
    bool m_restAsked = false;

    // Last, so that it ends first, before anything its commands use.
    AudioDeviceThread m_deviceThread;
};

}
