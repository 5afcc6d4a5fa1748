#include "sdl_audio_sink.h"

#include "deferred_audio.h"
#include "event_loop_clock.h"
#include "sdl_audio_api.h"
#include "standard_error_muted.h"
#include "wave_samples.h"

#include <SDL.h>

#include <future>
#include <utility>

namespace tumblekast {

namespace {

using namespace std::chrono_literals;

// Small, so that a new sound cuts the old one off without a noticeable lag.
constexpr Uint16 BufferSamples = 512;
// Silence handed out after the last sound before the device is closed. With
// the closing itself (SDL lets two buffers drain) the device rests well
// within half a second of the sound's end.
constexpr std::size_t SilenceBeforeRest = SampleRate / 5;
// A device that does not start taking samples holds a sound's end no longer
// than this after it was started,
constexpr auto StartAllowance = 500ms;
// and SDL, still loading or looking for a device, no longer than this after
// the sound was played.
constexpr auto OpeningAllowance = 5s;

std::chrono::steady_clock::duration playingTime(std::size_t samples)
{
    const std::chrono::duration<double> seconds(static_cast<double>(samples) / SampleRate);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(seconds);
}

}

SdlAudioSink::SdlAudioSink()
    : m_ownClock(std::make_unique<EventLoopClock>())
    , m_clock(*m_ownClock)
{
    startAudioMeanwhile(&SdlAudioApi::load);
}

SdlAudioSink::SdlAudioSink(const SdlAudioApi* sdl, SoundClock& clock)
    : m_clock(clock)
{
    startAudioMeanwhile([sdl] { return sdl; });
}

// The device's thread finishes the closing before the sink is gone: SDL's
// own thread feeds from the sink until then. What SDL keeps for each thread
// that calls it (its last error, for one) is freed only when asked.
SdlAudioSink::~SdlAudioSink()
{
    m_deviceThread.post([this] {
        if (!m_sdl)
            return;
        closeDevice();
        if (m_audioStarted)
            m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
        m_sdl->TLSCleanup();
    });
}

// Loading SDL and looking for a device (PulseAudio, then ALSA) take tens of
// milliseconds, which the GUI thread spends drawing the roll and answering a
// screen reader instead. The first sound, played meanwhile, waits for the
// start in the device thread's line.
void SdlAudioSink::startAudioMeanwhile(std::function<const SdlAudioApi*()> findSdl)
{
    auto started = std::make_shared<std::promise<bool>>();
    m_outputFound = started->get_future().share();
    m_deviceThread.post([this, findSdl = std::move(findSdl), started] {
        m_sdl = findSdl();
        started->set_value(startAudio());
    });
}

bool SdlAudioSink::startAudio()
{
    if (!m_sdl)
        return false;
    // Ctrl+C and the window's close box belong to Qt, not to SDL.
    m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tumblekast");
    {
        const StandardErrorMuted muted;
        m_audioStarted = m_sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!m_audioStarted || !openDevice())
        return false;
    // Silence until the first sound, so that a device opened for nothing
    // goes to rest again.
    m_sdl->PauseAudioDevice(m_device, 0);
    return true;
}

// Opens the device paused: a sound put in place before it plays fills the
// very first buffer the device asks for.
bool SdlAudioSink::openDevice()
{
    SDL_AudioSpec wanted {};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_U8;
    wanted.channels = 1;
    wanted.samples = BufferSamples;
    wanted.callback = &SdlAudioSink::feed;
    wanted.userdata = this;
    const StandardErrorMuted muted;
    m_device = m_sdl->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return m_device != 0;
}

// SDL 2 keeps the one connection to the sound server that it made when its
// audio started; once the server has gone away every opening fails on it,
// even after the server is back. Starting SDL's audio afresh connects anew.
bool SdlAudioSink::reopenDevice()
{
    if (openDevice())
        return true;
    m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
    const StandardErrorMuted muted;
    m_audioStarted = m_sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
    return m_audioStarted && openDevice();
}

// Closing waits until SDL's thread of the device next wakes, which takes as
// long as the sound server's buffer: a twentieth of a second here, well over
// a second there.
void SdlAudioSink::closeDevice()
{
    if (m_device == 0)
        return;
    m_sdl->CloseAudioDevice(m_device);
    m_device = 0;
}

// The device was lost under way: the sound server went away, or the sound
// card with it.
bool SdlAudioSink::deviceFailed() const
{
    return m_sdl->GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED;
}

// A device that fails to open leaves this sound unheard, not the next one:
// each sound tries again.
void SdlAudioSink::startDevice(unsigned sound)
{
    if (m_device != 0 && deviceFailed())
        closeDevice();
    if (m_device == 0 && (!m_sdl || !reopenDevice())) {
        m_fromOtherThreads.post([this, sound] { lost(sound); });
        return;
    }
    m_sdl->PauseAudioDevice(m_device, 0);
    m_fromOtherThreads.post([this, sound] { deviceStarted(sound); });
}

void SdlAudioSink::reportIfLost(unsigned sound)
{
    if (m_device == 0 || deviceFailed())
        m_fromOtherThreads.post([this, sound] { lost(sound); });
}

void SdlAudioSink::play(std::span<const std::uint8_t> samples)
{
    std::vector<std::uint8_t> sound(samples.begin(), samples.end());
    {
        const std::lock_guard lock(m_mixerLock);
        m_mixer.start(std::move(sound));
        m_soundBegan.reset();
        m_restAsked = false;
    }
    m_playedAt = m_clock.now();
    m_deviceStartedAt.reset();
    m_soundLost = false;
    m_deviceThread.post([this, sound = ++m_sound] { startDevice(sound); });
}

void SdlAudioSink::whenFinished(std::function<void()> finished)
{
    m_finished.push_back(std::move(finished));
    m_clock.setAlarm(m_clock.now(), [this] { checkEnd(); });
}

// The sound began when its first samples went to the device and lasts its
// length from there. Until it has begun, the device is asked whether it
// still works, and it has the start allowance to begin once it was started.
void SdlAudioSink::checkEnd()
{
    if (m_finished.empty())
        return;
    std::size_t length = 0;
    std::optional<TimePoint> began;
    {
        const std::lock_guard lock(m_mixerLock);
        length = m_mixer.length();
        began = m_soundBegan;
    }
    if (m_soundLost || length == 0)
        return tellFinished();
    const TimePoint end = began ? *began + playingTime(length)
        : m_deviceStartedAt ? *m_deviceStartedAt + StartAllowance
        : m_playedAt + OpeningAllowance;
    if (m_clock.now() >= end)
        return tellFinished();
    m_clock.setAlarm(end, [this] { checkEnd(); });
    if (!began)
        m_deviceThread.post([this, sound = m_sound] { reportIfLost(sound); });
}

void SdlAudioSink::tellFinished()
{
    for (const std::function<void()>& finished : std::exchange(m_finished, {}))
        finished();
}

void SdlAudioSink::deviceStarted(unsigned sound)
{
    if (sound != m_sound)
        return;
    m_deviceStartedAt = m_clock.now();
    checkEnd();
}

// A report on a sound cut off since is of no interest any more.
void SdlAudioSink::lost(unsigned sound)
{
    if (sound != m_sound)
        return;
    m_soundLost = true;
    checkEnd();
}

void SdlAudioSink::feed(void* sink, std::uint8_t* buffer, int length)
{
    static_cast<SdlAudioSink*>(sink)->feed({ buffer, static_cast<std::size_t>(length) });
}

void SdlAudioSink::feed(std::span<std::uint8_t> buffer)
{
    bool began = false;
    bool askRest = false;
    {
        const std::lock_guard lock(m_mixerLock);
        if (m_mixer.fill(buffer)) {
            m_soundBegan = m_clock.now();
            began = true;
        }
        if (m_mixer.silentSamples() >= SilenceBeforeRest && !m_restAsked)
            askRest = m_restAsked = true;
    }
    if (began)
        m_fromOtherThreads.post([this] { checkEnd(); });
    if (askRest)
        m_fromOtherThreads.post([this] { restIfStillSilent(); });
}

// A sound played since the audio thread asked keeps the device open; one
// played after this sees the device closed and opens it again, as the
// device's thread takes the commands in order.
void SdlAudioSink::restIfStillSilent()
{
    {
        const std::lock_guard lock(m_mixerLock);
        if (!m_restAsked)
            return;
    }
    m_deviceThread.post([this] { closeDevice(); });
}

std::unique_ptr<AudioSink> openSystemAudio()
{
    return std::make_unique<DeferredAudio>([] { return std::make_unique<SdlAudioSink>(); });
}

}
