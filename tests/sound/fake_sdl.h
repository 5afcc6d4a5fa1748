#pragma once

#include "audio_device_thread.h"
#include "sdl_audio_api.h"
#include "wave_samples.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tumblekast::test {

using namespace std::chrono_literals;

// A sound of `seconds` at the sounds' rate: a quiet square wave.
inline std::vector<std::uint8_t> soundOf(double seconds)
{
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 20) % 2 == 0 ? 120 : 136;
    return samples;
}

inline bool holdsSound(const std::vector<std::uint8_t>& samples)
{
    constexpr std::uint8_t Silence = 128;
    return std::any_of(samples.begin(), samples.end(), [](std::uint8_t sample) { return sample != Silence; });
}

// Returns once the device's thread has done all that was asked of it
// before the call.
inline void waitForDeviceThread()
{
    const auto done = std::make_shared<std::promise<void>>();
    std::future<void> doneNow = done->get_future();
    AudioDeviceThread::instance().post([done] { done->set_value(); });
    doneNow.wait();
}

// Made before a sink, so that the sink's end has been done with when the
// fake functions and the device it used go.
struct DeviceThreadDoneAtEnd {
    DeviceThreadDoneAtEnd() { }
    DeviceThreadDoneAtEnd(const DeviceThreadDoneAtEnd&) = delete;
    DeviceThreadDoneAtEnd& operator=(const DeviceThreadDoneAtEnd&) = delete;
    ~DeviceThreadDoneAtEnd() { waitForDeviceThread(); }
};

// Whatever the process writes to its standard error while it lives.
class CapturedStandardError {
public:
    CapturedStandardError()
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        m_capture = std::tmpfile();
        dup2(fileno(m_capture), STDERR_FILENO);
    }

    ~CapturedStandardError()
    {
        restore();
        std::fclose(m_capture);
    }

    std::string text()
    {
        restore();
        std::string captured;
        std::rewind(m_capture);
        for (int c = std::fgetc(m_capture); c != EOF; c = std::fgetc(m_capture))
            captured += static_cast<char>(c);
        return captured;
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    int m_saved = -1;
    std::FILE* m_capture = nullptr;
};

// A device of the test's own: it takes samples only when the test hands out
// a buffer, and fails when the test says so. SDL's functions are called on
// the device's thread, so what both threads read is atomic. Each opening is
// a device of its own, numbered by the count of openings, and a closing
// closes only the one it names; the test may make a closing wait for its
// word, and so may the start of SDL's audio, and it may make the start and
// each opening take their time. The sound server may go away: SDL keeps the
// connection it made when its audio started, and opens nothing on it once
// the server has gone.
struct FakeDevice {
    std::atomic<SDL_AudioCallback> callback = nullptr;
    std::atomic<void*> sink = nullptr;
    std::atomic<bool> opens = true;
    std::atomic<bool> isOpen = false;
    // Each time the device was started, by the sink's start and each sound.
    std::atomic<int> starts = 0;
    std::atomic<bool> failed = false;
    std::atomic<int> timesOpened = 0;
    // Openings tried, whether they opened the device or not.
    std::atomic<int> openingsTried = 0;
    std::atomic<bool> takesItsTime = false;
    std::atomic<bool> starting = false;
    std::atomic<bool> closing = false;
    std::atomic<bool> openedWhileClosing = false;
    std::atomic<bool> serverAway = false;
    std::atomic<bool> connected = true;
    std::shared_future<void> closingMayEnd;
    std::shared_future<void> startingMayEnd;

    // The next `seconds` of samples the sink hands the device.
    std::vector<std::uint8_t> take(double seconds)
    {
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(seconds * SampleRate));
        callback.load()(sink, buffer.data(), static_cast<int>(buffer.size()));
        return buffer;
    }

    void loseServer()
    {
        serverAway = true;
        connected = false;
        failed = true;
    }
};

inline FakeDevice* theDevice = nullptr;

// Puts a device behind the fake SDL functions for as long as it lives.
class DeviceInUse {
public:
    explicit DeviceInUse(FakeDevice& device) { theDevice = &device; }
    ~DeviceInUse() { theDevice = nullptr; }
    DeviceInUse(const DeviceInUse&) = delete;
    DeviceInUse& operator=(const DeviceInUse&) = delete;
};

inline SdlAudioApi fakeSdl()
{
    SdlAudioApi api;
    api.SetHint = [](const char*, const char*) { return SDL_TRUE; };
    api.InitSubSystem = [](Uint32) {
        theDevice->starting = true;
        // Long enough for the test to notice a thread that waits.
        if (theDevice->startingMayEnd.valid())
            theDevice->startingMayEnd.wait_for(5s);
        theDevice->starting = false;
        if (theDevice->takesItsTime)
            std::this_thread::sleep_for(1ms);
        theDevice->connected = !theDevice->serverAway;
        return 0;
    };
    api.QuitSubSystem = [](Uint32) {};
    api.OpenAudioDevice = [](const char*, int, const SDL_AudioSpec* wanted, SDL_AudioSpec*, int) -> SDL_AudioDeviceID {
        if (theDevice->closing)
            theDevice->openedWhileClosing = true;
        ++theDevice->openingsTried;
        if (theDevice->takesItsTime)
            std::this_thread::sleep_for(1ms);
        if (!theDevice->opens || !theDevice->connected)
            return 0;
        theDevice->callback = wanted->callback;
        theDevice->sink = wanted->userdata;
        theDevice->failed = false;
        theDevice->isOpen = true;
        return static_cast<SDL_AudioDeviceID>(++theDevice->timesOpened);
    };
    api.CloseAudioDevice = [](SDL_AudioDeviceID device) {
        theDevice->closing = true;
        // Long enough for the test to notice a GUI thread that waits.
        if (theDevice->closingMayEnd.valid())
            theDevice->closingMayEnd.wait_for(5s);
        if (device == static_cast<SDL_AudioDeviceID>(theDevice->timesOpened.load()))
            theDevice->isOpen = false;
        theDevice->closing = false;
    };
    api.PauseAudioDevice = [](SDL_AudioDeviceID, int pause) {
        if (pause == 0)
            ++theDevice->starts;
    };
    api.GetAudioDeviceStatus = [](SDL_AudioDeviceID) { return theDevice->failed ? SDL_AUDIO_STOPPED : SDL_AUDIO_PLAYING; };
    api.TLSCleanup = [] {};
    return api;
}

}
