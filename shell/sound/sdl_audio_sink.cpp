#include "sdl_audio_sink.h"

#include "deferred_audio.h"
#include "sdl_audio_api.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace tumblekast {

namespace {

using namespace std::chrono_literals;

constexpr int SampleRate = 22050;
// Small, so that a new sound cuts the old one off without a noticeable lag.
constexpr Uint16 BufferSamples = 512;
constexpr auto PollInterval = 5ms;
// A device that stops taking samples holds a waiting call no longer than
// this beyond the sound's own length.
constexpr auto StallAllowance = 500ms;

std::chrono::steady_clock::duration playingTime(std::size_t samples, int sampleRate)
{
    const std::chrono::duration<double> seconds(static_cast<double>(samples) / sampleRate);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(seconds);
}

// The audio libraries SDL probes write their complaints straight to the
// standard error: ALSA alone prints a dozen lines when there is no sound
// card. The game reports nothing about sound, so while SDL looks for a
// device the standard error goes to /dev/null.
class StandardErrorMuted {
public:
    StandardErrorMuted()
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }

    ~StandardErrorMuted()
    {
        std::fflush(stderr);
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
    }

    StandardErrorMuted(const StandardErrorMuted&) = delete;
    StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

private:
    int m_saved = -1;
};

}

SdlAudioSink::SdlAudioSink()
    : m_sdl(SdlAudioApi::load())
{
    if (!m_sdl)
        return;
    // Ctrl+C and the window's close box belong to Qt, not to SDL.
    m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tumblekast");
    const StandardErrorMuted muted;
    m_audioStarted = m_sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (m_audioStarted)
        open();
}

SdlAudioSink::~SdlAudioSink()
{
    if (m_device != 0)
        m_sdl->CloseAudioDevice(m_device);
    if (m_audioStarted)
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioSink::open()
{
    SDL_AudioSpec wanted {};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_U8;
    wanted.channels = 1;
    wanted.samples = BufferSamples;
    SDL_AudioSpec obtained {};
    m_device = m_sdl->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_device == 0)
        return;
    m_bufferTime = playingTime(obtained.samples, obtained.freq);
    // Unpaused for good: with nothing queued SDL plays silence.
    m_sdl->PauseAudioDevice(m_device, 0);
}

void SdlAudioSink::play(std::span<const std::uint8_t> samples)
{
    if (m_device == 0)
        return;
    m_sdl->ClearQueuedAudio(m_device);
    if (m_sdl->QueueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size())) != 0)
        return;
    m_expectedEnd = Clock::now() + playingTime(samples.size(), SampleRate) + m_bufferTime;
}

void SdlAudioSink::waitUntilFinished()
{
    if (m_device == 0)
        return;
    const Clock::time_point giveUpAt = m_expectedEnd + StallAllowance;
    while (m_sdl->GetQueuedAudioSize(m_device) > 0 && m_sdl->GetAudioDeviceStatus(m_device) == SDL_AUDIO_PLAYING
        && Clock::now() < giveUpAt)
        std::this_thread::sleep_for(PollInterval);
    // SDL takes samples from the queue a buffer at a time, so the last buffer
    // is still sounding when the queue has run empty.
    std::this_thread::sleep_until(std::min(m_expectedEnd, Clock::now() + m_bufferTime));
}

std::unique_ptr<AudioSink> openSystemAudio()
{
    return std::make_unique<DeferredAudio>([] { return std::make_unique<SdlAudioSink>(); });
}

}
