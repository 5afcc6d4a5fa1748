#include "sdl_audio_sink.h"

#include "deferred_audio.h"
#include "sdl_audio_api.h"
#include "standard_error_muted.h"
#include "wave_samples.h"

#include <QObject>

#include <SDL.h>

#include <thread>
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
// A device that does not start taking samples holds a waiting call no
// longer than this.
constexpr auto StartAllowance = 500ms;
constexpr auto StartPoll = 2ms;

std::chrono::steady_clock::duration playingTime(std::size_t samples)
{
    const std::chrono::duration<double> seconds(static_cast<double>(samples) / SampleRate);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(seconds);
}

// The steady clock, slept on as the sink's owner asks.
class SleepingClock final : public SteadyClock {
public:
    explicit SleepingClock(SdlAudioSink::SleepUntil sleepUntil)
        : m_sleepUntil(std::move(sleepUntil))
    {
    }

    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepUntil(TimePoint until) override { m_sleepUntil(until); }

private:
    SdlAudioSink::SleepUntil m_sleepUntil;
};

}

SdlAudioSink::SdlAudioSink(SleepUntil sleepUntil)
    : m_ownClock(std::make_unique<SleepingClock>(std::move(sleepUntil)))
    , m_clock(*m_ownClock)
    , m_sdl(SdlAudioApi::load())
    , m_guiThread(std::make_unique<QObject>())
{
    start();
}

SdlAudioSink::SdlAudioSink(const SdlAudioApi* sdl, SteadyClock& clock)
    : m_clock(clock)
    , m_sdl(sdl)
    , m_guiThread(std::make_unique<QObject>())
{
    start();
}

void SdlAudioSink::start()
{
    if (!m_sdl)
        return;
    // Ctrl+C and the window's close box belong to Qt, not to SDL.
    m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tumblekast");
    {
        const StandardErrorMuted muted;
        m_audioStarted = m_sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    m_hasOutput = m_audioStarted && openDevice();
    // Silence until the first sound, so that a device opened for nothing
    // goes to rest again.
    if (m_hasOutput)
        m_sdl->PauseAudioDevice(m_device, 0);
}

void SdlAudioSink::plainSleep(Clock::time_point until)
{
    std::this_thread::sleep_until(until);
}

SdlAudioSink::~SdlAudioSink()
{
    closeDevice();
    // SDL must outlive the closings still under way.
    m_closing.clear();
    if (m_audioStarted)
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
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

void SdlAudioSink::play(std::span<const std::uint8_t> samples)
{
    if (!m_hasOutput)
        return;
    if (m_device != 0 && deviceFailed())
        closeDevice();
    if (m_device == 0 && !openDevice())
        return;
    std::vector<std::uint8_t> sound(samples.begin(), samples.end());
    m_sdl->LockAudioDevice(m_device);
    m_mixer.start(std::move(sound));
    m_soundBegan.reset();
    m_restAsked = false;
    m_sdl->UnlockAudioDevice(m_device);
    m_sdl->PauseAudioDevice(m_device, 0);
}

// The sound began when its first samples went to the device and lasts its
// length from there; until it has begun, the device is asked now and then.
void SdlAudioSink::waitUntilFinished()
{
    const Clock::time_point giveUpAt = m_clock.now() + StartAllowance;
    while (m_device != 0 && !deviceFailed() && m_clock.now() < giveUpAt) {
        m_sdl->LockAudioDevice(m_device);
        const std::optional<Clock::time_point> began = m_soundBegan;
        const std::size_t length = m_mixer.length();
        m_sdl->UnlockAudioDevice(m_device);
        if (length == 0)
            return;
        if (began) {
            m_clock.sleepUntil(*began + playingTime(length));
            return;
        }
        m_clock.sleepUntil(m_clock.now() + StartPoll);
    }
}

void SdlAudioSink::feed(void* sink, std::uint8_t* buffer, int length)
{
    static_cast<SdlAudioSink*>(sink)->feed({ buffer, static_cast<std::size_t>(length) });
}

void SdlAudioSink::feed(std::span<std::uint8_t> buffer)
{
    if (m_mixer.fill(buffer))
        m_soundBegan = m_clock.now();
    if (m_mixer.silentSamples() >= SilenceBeforeRest && !m_restAsked) {
        m_restAsked = true;
        // The device cannot be closed from its own thread.
        QMetaObject::invokeMethod(m_guiThread.get(), [this] { restIfStillSilent(); }, Qt::QueuedConnection);
    }
}

// A sound played since the audio thread asked keeps the device open.
//
// Closing waits until SDL's thread of the device next wakes, which takes as
// long as the sound server's buffer: a twentieth of a second here, well over
// a second there. The GUI thread would answer no input, draw nothing and
// leave a screen reader's calls unanswered meanwhile, so the device is
// paused, which keeps that thread out of the mixer the next device feeds
// from, and closed on a thread of its own.
void SdlAudioSink::restIfStillSilent()
{
    if (m_device == 0)
        return;
    m_sdl->LockAudioDevice(m_device);
    const bool silent = m_restAsked;
    m_sdl->UnlockAudioDevice(m_device);
    if (!silent)
        return;
    m_sdl->PauseAudioDevice(m_device, 1);
    std::erase_if(m_closing, [](const std::future<void>& closing) {
        return closing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    m_closing.push_back(std::async(std::launch::async,
        [sdl = m_sdl, device = std::exchange(m_device, 0)] { sdl->CloseAudioDevice(device); }));
}

std::unique_ptr<AudioSink> openSystemAudio(SdlAudioSink::SleepUntil sleepUntil)
{
    return std::make_unique<DeferredAudio>(
        [sleepUntil = std::move(sleepUntil)] {
            return sleepUntil ? std::make_unique<SdlAudioSink>(sleepUntil) : std::make_unique<SdlAudioSink>();
        });
}

}
