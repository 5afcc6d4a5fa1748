#pragma once

#include "audio_sink.h"
#include "calls_from_other_threads.h"
#include "sdl_audio_device.h"
#include "sound_clock.h"

#include <cstdint>
#include <functional>
#include <memory>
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
// the device is made by the process's device thread, in order, so closing
// never races the next opening and never holds the GUI thread; nor does the
// end of the sink wait for it.
class SdlAudioSink final : public AudioSink, private SdlAudioDevice::Listener {
public:
    using TimePoint = SoundClock::TimePoint;

    // SDL as loaded from the system, timed by the event loop.
    SdlAudioSink();
    // The caller's SDL functions (none: no SDL installed) and clock.
    SdlAudioSink(const SdlAudioApi* sdl, SoundClock& clock);
    ~SdlAudioSink() override;
    SdlAudioSink(const SdlAudioSink&) = delete;
    SdlAudioSink& operator=(const SdlAudioSink&) = delete;

    void play(std::span<const std::uint8_t> samples) override;
    // A second play() before the end cuts the first sound off; every call
    // asked for until then is answered when the newest sound ends.
    void whenFinished(std::function<void()> finished) override;

private:
    void startAudioMeanwhile(std::function<const SdlAudioApi*()> findSdl);
    void onDeviceThread(std::function<void(SdlAudioDevice&)> command);
    void checkEnd();
    void tellFinished();

    void deviceStarted(unsigned sound) override;
    void soundLost(unsigned sound) override;
    void soundBegan() override;
    void silenceWentOut() override;

    // The clock the sink reads and is rung by, and the one it made itself
    // when given none.
    std::unique_ptr<SoundClock> m_ownClock;
    SoundClock& m_clock;

    // Calls from the other threads run in the GUI thread's event loop
    // through it, and are dropped once it is gone.
    CallsFromOtherThreads m_fromOtherThreads;
    std::shared_ptr<SdlAudioDevice> m_device;

    std::vector<std::function<void()>> m_finished;
    // The sound last played: its number, counting from 1, when it was
    // handed over, when the device was started for it, and whether the
    // device failed under it.
    unsigned m_sound = 0;
    TimePoint m_playedAt;
    std::optional<TimePoint> m_deviceStartedAt;
    bool m_soundLost = false;
};

}
