#include "sdl_audio_sink.h"

#include "audio_device_thread.h"
#include "deferred_audio.h"
#include "event_loop_clock.h"
#include "sdl_audio_api.h"
#include "wave_samples.h"

#include <utility>

namespace tumblekast {

namespace {

using namespace std::chrono_literals;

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
    , m_device(std::make_shared<SdlAudioDevice>(m_clock, static_cast<Listener&>(*this), m_fromOtherThreads.poster()))
{
    startAudioMeanwhile(&SdlAudioApi::load);
}

SdlAudioSink::SdlAudioSink(const SdlAudioApi* sdl, SoundClock& clock)
    : m_clock(clock)
    , m_device(std::make_shared<SdlAudioDevice>(m_clock, static_cast<Listener&>(*this), m_fromOtherThreads.poster()))
{
    startAudioMeanwhile([sdl] { return sdl; });
}

// Nothing here waits for the device's thread, which may be held in SDL for
// good by a sound server that has stopped: the device closes once that
// thread gets to it, and lives until then.
SdlAudioSink::~SdlAudioSink()
{
    m_device->forgetListener();
    onDeviceThread([](SdlAudioDevice& device) { device.end(); });
}

// Loading SDL and looking for a device (PulseAudio, then ALSA) take tens of
// milliseconds, which the GUI thread spends drawing the roll and answering a
// screen reader instead. The first sound, played meanwhile, waits for the
// start in the device thread's line.
void SdlAudioSink::startAudioMeanwhile(std::function<const SdlAudioApi*()> findSdl)
{
    onDeviceThread([findSdl = std::move(findSdl)](SdlAudioDevice& device) { device.startAudio(findSdl()); });
}

void SdlAudioSink::onDeviceThread(std::function<void(SdlAudioDevice&)> command)
{
    AudioDeviceThread::instance().post([device = m_device, command = std::move(command)] { command(*device); });
}

void SdlAudioSink::play(std::span<const std::uint8_t> samples)
{
    m_device->setSound({ samples.begin(), samples.end() });
    m_playedAt = m_clock.now();
    m_deviceStartedAt.reset();
    m_soundLost = false;
    onDeviceThread([sound = ++m_sound](SdlAudioDevice& device) { device.startFor(sound); });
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
    const SdlAudioDevice::Progress progress = m_device->progress();
    if (m_soundLost || progress.length == 0)
        return tellFinished();
    const TimePoint end = progress.began ? *progress.began + playingTime(progress.length)
        : m_deviceStartedAt ? *m_deviceStartedAt + StartAllowance
        : m_playedAt + OpeningAllowance;
    if (m_clock.now() >= end)
        return tellFinished();
    m_clock.setAlarm(end, [this] { checkEnd(); });
    if (!progress.began)
        onDeviceThread([sound = m_sound](SdlAudioDevice& device) { device.reportIfLost(sound); });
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
void SdlAudioSink::soundLost(unsigned sound)
{
    if (sound != m_sound)
        return;
    m_soundLost = true;
    checkEnd();
}

void SdlAudioSink::soundBegan()
{
    checkEnd();
}

// A sound played since the audio thread asked keeps the device open; one
// played after this sees the device closed and opens it again, as the
// device's thread takes the commands in order.
void SdlAudioSink::silenceWentOut()
{
    if (m_device->restStillAsked())
        onDeviceThread([](SdlAudioDevice& device) { device.close(); });
}

std::unique_ptr<AudioSink> openSystemAudio()
{
    return std::make_unique<DeferredAudio>([] { return std::make_unique<SdlAudioSink>(); });
}

}
