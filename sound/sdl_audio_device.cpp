#include "sdl_audio_device.h"

#include "sdl_audio_api.h"
#include "wave_samples.h"

#include <SDL.h>

#include <utility>

namespace tumblekast {

namespace {

// Small, so that a new sound cuts the old one off without a noticeable lag.
constexpr Uint16 BufferSamples = 512;
// Silence handed out after the last sound before the device is closed. With
// the closing itself (SDL lets two buffers drain) the device rests well
// within half a second of the sound's end.
constexpr std::size_t SilenceBeforeRest = SampleRate / 5;

}

SdlAudioDevice::SdlAudioDevice(SoundClock& clock, Listener& listener, CallsFromOtherThreads::Post toListener)
    : m_clock(clock)
    , m_listener(listener)
    , m_toListener(std::move(toListener))
{
}

void SdlAudioDevice::startAudio(const SdlAudioApi* sdl)
{
    m_sdl = sdl;
    if (!m_sdl)
        return;
    // Ctrl+C and the window's close box belong to Qt, not to SDL.
    m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tumblekast");
    m_audioStarted = m_sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Silence until the first sound, so that a device opened for nothing
    // goes to rest again.
    if (m_audioStarted && openDevice())
        m_sdl->PauseAudioDevice(m_device, 0);
}

// Opens the device paused: a sound put in place before it plays fills the
// very first buffer the device asks for.
bool SdlAudioDevice::openDevice()
{
    SDL_AudioSpec wanted {};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_U8;
    wanted.channels = 1;
    wanted.samples = BufferSamples;
    wanted.callback = &SdlAudioDevice::feed;
    wanted.userdata = this;
    m_device = m_sdl->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return m_device != 0;
}

// SDL 2 keeps the one connection to the sound server that it made when its
// audio started; once the server has gone away every opening fails on it,
// even after the server is back. Starting SDL's audio afresh connects anew.
bool SdlAudioDevice::reopenDevice()
{
    if (openDevice())
        return true;
    m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
    m_audioStarted = m_sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
    return m_audioStarted && openDevice();
}

// Closing waits until SDL's thread of the device next wakes, which takes as
// long as the sound server's buffer: a twentieth of a second here, well over
// a second there.
void SdlAudioDevice::close()
{
    if (m_device == 0)
        return;
    m_sdl->CloseAudioDevice(m_device);
    m_device = 0;
}

// What SDL keeps for each thread that calls it (its last error, for one) is
// freed only when asked.
void SdlAudioDevice::end()
{
    if (!m_sdl)
        return;
    close();
    if (m_audioStarted)
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
    m_sdl->TLSCleanup();
}

// The device was lost under way: the sound server went away, or the sound
// card with it.
bool SdlAudioDevice::deviceFailed() const
{
    return m_sdl->GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED;
}

// A device that fails to open leaves this sound unheard, not the next one:
// each sound tries again.
void SdlAudioDevice::startFor(unsigned sound)
{
    if (m_device != 0 && deviceFailed())
        close();
    if (m_device == 0 && (!m_sdl || !reopenDevice())) {
        m_toListener([listener = &m_listener, sound] { listener->soundLost(sound); });
        return;
    }
    m_sdl->PauseAudioDevice(m_device, 0);
    m_toListener([listener = &m_listener, sound] { listener->deviceStarted(sound); });
}

void SdlAudioDevice::reportIfLost(unsigned sound)
{
    if (m_device == 0 || deviceFailed())
        m_toListener([listener = &m_listener, sound] { listener->soundLost(sound); });
}

void SdlAudioDevice::setSound(std::vector<std::uint8_t> samples)
{
    const std::lock_guard lock(m_mixerLock);
    m_mixer.start(std::move(samples));
    m_soundBegan.reset();
    m_restAsked = false;
}

SdlAudioDevice::Progress SdlAudioDevice::progress()
{
    const std::lock_guard lock(m_mixerLock);
    return { m_mixer.length(), m_soundBegan };
}

bool SdlAudioDevice::restStillAsked()
{
    const std::lock_guard lock(m_mixerLock);
    return m_restAsked;
}

void SdlAudioDevice::forgetListener()
{
    const std::lock_guard lock(m_mixerLock);
    m_listening = false;
}

void SdlAudioDevice::feed(void* device, std::uint8_t* buffer, int length)
{
    static_cast<SdlAudioDevice*>(device)->feed({ buffer, static_cast<std::size_t>(length) });
}

void SdlAudioDevice::feed(std::span<std::uint8_t> buffer)
{
    bool began = false;
    bool askRest = false;
    {
        const std::lock_guard lock(m_mixerLock);
        const bool begins = m_mixer.fill(buffer);
        if (!m_listening)
            return;
        if (begins) {
            m_soundBegan = m_clock.now();
            began = true;
        }
        if (m_mixer.silentSamples() >= SilenceBeforeRest && !m_restAsked)
            askRest = m_restAsked = true;
    }
    if (began)
        m_toListener([listener = &m_listener] { listener->soundBegan(); });
    if (askRest)
        m_toListener([listener = &m_listener] { listener->silenceWentOut(); });
}

}
