#pragma once

#include "calls_from_other_threads.h"
#include "sound_clock.h"
#include "sound_mixer.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace tumblekast {

struct SdlAudioApi;

// The audio device behind a sink: opened, started, asked after and closed
// by the process's device thread, and fed from the mixer by SDL's audio
// thread. What the device learns goes to the sink's listener through the
// sink's event loop.
//
// The sink and each command it posts to the device's thread share it, so it
// outlives the sink for as long as the device's thread still has work for
// it: a sound server that has stopped may hold that thread in SDL for good,
// and the sink's owner must not wait for it.
class SdlAudioDevice {
public:
    using TimePoint = SoundClock::TimePoint;

    // What the device tells the sink, on the sink's thread.
    class Listener {
    public:
        // The device started taking samples for `sound`, or could not.
        virtual void deviceStarted(unsigned sound) = 0;
        virtual void soundLost(unsigned sound) = 0;
        // The first samples of the sound last set went to the device.
        virtual void soundBegan() = 0;
        // Enough silence has gone out after the last sound to let the
        // device rest.
        virtual void silenceWentOut() = 0;

    protected:
        ~Listener() = default;
    };

    // The sound last set, as far as the device has taken it.
    struct Progress {
        std::size_t length = 0;
        std::optional<TimePoint> began;
    };

    SdlAudioDevice(SoundClock& clock, Listener& listener, CallsFromOtherThreads::Post toListener);

    // On the device's thread.
    void startAudio(const SdlAudioApi* sdl);
    void startFor(unsigned sound);
    void reportIfLost(unsigned sound);
    void close();
    // Closes the device and lets go of SDL's audio for good.
    void end();

    // On the sink's thread.
    void setSound(std::vector<std::uint8_t> samples);
    Progress progress();
    // True while no sound was set since the device asked to rest.
    bool restStillAsked();
    // The sink is going: the device reads its clock no more and tells it
    // nothing more.
    void forgetListener();

private:
    bool openDevice();
    bool reopenDevice();
    bool deviceFailed() const;
    // On SDL's audio thread, whenever the device wants samples.
    static void feed(void* device, std::uint8_t* buffer, int length);
    void feed(std::span<std::uint8_t> buffer);

    SoundClock& m_clock;
    Listener& m_listener;
    const CallsFromOtherThreads::Post m_toListener;

    // The device's thread's own:
    const SdlAudioApi* m_sdl = nullptr;
    bool m_audioStarted = false;
    std::uint32_t m_device = 0;

    // Shared with SDL's audio thread and the sink's, under the lock:
    std::mutex m_mixerLock;
    SoundMixer m_mixer;
    // When the first samples of the sound last set went to the device.
    std::optional<TimePoint> m_soundBegan;
    bool m_restAsked = false;
    bool m_listening = true;
};

}
