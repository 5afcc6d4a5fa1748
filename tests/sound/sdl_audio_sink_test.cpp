// SDL's audio as the game uses it. Most tests give the sink a sound card of
// their own behind SDL's functions and a clock of their own, so that they
// hand out the device's buffers themselves, fail the device at will and read
// how long a wait lasted off that clock. The rest run SDL itself, under its
// dummy driver, which plays to nowhere at the real rate. How fast the real
// thing is, the sound benchmark says.

#include "fake_clock.h"
#include "sdl_audio_api.h"
#include "sdl_audio_sink.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tumblekast {
namespace {

using namespace std::chrono_literals;
constexpr int SampleRate = 22050;

// A sound of `seconds` at 22,050 samples a second: a quiet square wave.
std::vector<std::uint8_t> soundOf(double seconds)
{
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 20) % 2 == 0 ? 120 : 136;
    return samples;
}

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

// The threads SDL runs to feed an audio device ("SDLAudioP2", ...).
int audioThreads()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.starts_with("SDLAudio"))
            ++count;
    }
    return count;
}

constexpr std::uint8_t Silence = 128;

// A device of the test's own: it takes samples only when the test hands out
// a buffer, and fails when the test says so. Each opening is a device of its
// own, numbered by the count of openings, and a closing, which may come
// from another thread, closes only the one it names; the test may make a
// closing wait for its word.
struct FakeDevice {
    SDL_AudioCallback callback = nullptr;
    void* sink = nullptr;
    bool opens = true;
    std::atomic<bool> isOpen = false;
    bool failed = false;
    std::atomic<int> timesOpened = 0;
    std::shared_future<void> closingMayEnd;

    // The next `seconds` of samples the sink hands the device.
    std::vector<std::uint8_t> take(double seconds)
    {
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(seconds * SampleRate));
        callback(sink, buffer.data(), static_cast<int>(buffer.size()));
        return buffer;
    }
};

FakeDevice* theDevice = nullptr;

// Puts a device behind the fake SDL functions for as long as it lives.
class DeviceInUse {
public:
    explicit DeviceInUse(FakeDevice& device) { theDevice = &device; }
    ~DeviceInUse() { theDevice = nullptr; }
    DeviceInUse(const DeviceInUse&) = delete;
    DeviceInUse& operator=(const DeviceInUse&) = delete;
};

SdlAudioApi fakeSdl()
{
    SdlAudioApi api;
    api.SetHint = [](const char*, const char*) { return SDL_TRUE; };
    api.InitSubSystem = [](Uint32) { return 0; };
    api.QuitSubSystem = [](Uint32) {};
    api.OpenAudioDevice = [](const char*, int, const SDL_AudioSpec* wanted, SDL_AudioSpec*, int) -> SDL_AudioDeviceID {
        if (!theDevice->opens)
            return 0;
        theDevice->callback = wanted->callback;
        theDevice->sink = wanted->userdata;
        theDevice->isOpen = true;
        theDevice->failed = false;
        return static_cast<SDL_AudioDeviceID>(++theDevice->timesOpened);
    };
    api.CloseAudioDevice = [](SDL_AudioDeviceID device) {
        // Long enough for the test to notice a GUI thread that waits.
        if (theDevice->closingMayEnd.valid())
            theDevice->closingMayEnd.wait_for(5s);
        if (device == static_cast<SDL_AudioDeviceID>(theDevice->timesOpened.load()))
            theDevice->isOpen = false;
    };
    api.PauseAudioDevice = [](SDL_AudioDeviceID, int) {};
    api.LockAudioDevice = [](SDL_AudioDeviceID) {};
    api.UnlockAudioDevice = [](SDL_AudioDeviceID) {};
    api.GetAudioDeviceStatus = [](SDL_AudioDeviceID) { return theDevice->failed ? SDL_AUDIO_STOPPED : SDL_AUDIO_PLAYING; };
    return api;
}

std::chrono::milliseconds millisecondsSince(const FakeClock& clock, SteadyClock::TimePoint start)
{
    return std::chrono::round<std::chrono::milliseconds>(clock.now() - start);
}

bool holdsSound(const std::vector<std::uint8_t>& samples)
{
    return std::any_of(samples.begin(), samples.end(), [](std::uint8_t sample) { return sample != Silence; });
}

class SdlAudioSinkTest : public testing::Test {
protected:
    // Runs what the audio thread left for the GUI thread.
    static void runEvents() { QCoreApplication::processEvents(); }

    FakeDevice m_device;
    const DeviceInUse m_inUse { m_device };
    FakeClock m_clock;
    const SdlAudioApi m_sdl = fakeSdl();
    SdlAudioSink m_sink { &m_sdl, m_clock };
};

TEST_F(SdlAudioSinkTest, aWaitLastsTheSoundsLengthFromItsFirstSamples)
{
    ASSERT_TRUE(m_sink.hasOutput());
    const SteadyClock::TimePoint start = m_clock.now();
    m_sink.play(soundOf(0.6));
    EXPECT_EQ(m_clock.now(), start) << "play waited";
    m_clock.advance(30ms);
    m_device.take(0.02);
    m_sink.waitUntilFinished();
    EXPECT_EQ(millisecondsSince(m_clock, start), 630ms);
}

TEST_F(SdlAudioSinkTest, aNewSoundCutsOffTheOneStillPlaying)
{
    const SteadyClock::TimePoint start = m_clock.now();
    m_sink.play(soundOf(1.5));
    m_device.take(0.02);
    m_clock.advance(100ms);
    m_sink.play(soundOf(0.05));
    m_device.take(0.02);
    m_sink.waitUntilFinished();
    EXPECT_EQ(millisecondsSince(m_clock, start), 150ms) << "waited for the sound that was cut off";
}

TEST_F(SdlAudioSinkTest, waitingWithNothingPlayingReturnsAtOnce)
{
    const SteadyClock::TimePoint start = m_clock.now();
    m_sink.waitUntilFinished();
    EXPECT_EQ(m_clock.now(), start);
}

// A device that never asks for samples must not hang the game.
TEST_F(SdlAudioSinkTest, aDeviceThatTakesNothingHoldsAWaitForHalfASecondAtMost)
{
    const SteadyClock::TimePoint start = m_clock.now();
    m_sink.play(soundOf(2.0));
    m_sink.waitUntilFinished();
    EXPECT_GE(millisecondsSince(m_clock, start), 500ms);
    EXPECT_LE(millisecondsSince(m_clock, start), 502ms);
}

// Once the last sound has ended and a fifth of a second of silence has gone
// out, the device is closed, so that SDL stops waking the program.
TEST_F(SdlAudioSinkTest, restsOnceTheSilenceAfterTheLastSoundHasGoneOut)
{
    m_sink.play(soundOf(0.3));
    EXPECT_TRUE(holdsSound(m_device.take(0.3)));
    m_device.take(0.1);
    runEvents();
    EXPECT_FALSE(m_sink.isResting()) << "rested a tenth of a second after the sound";
    m_device.take(0.15);
    runEvents();
    EXPECT_TRUE(m_sink.isResting());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_device.isOpen; }));
}

// Closing waits for SDL's thread of the device, as long as the sound server's
// buffer lasts; the GUI thread goes on meanwhile, and a sound played then
// opens a device of its own.
TEST_F(SdlAudioSinkTest, aRestingDeviceIsClosedWithoutHoldingTheGuiThread)
{
    std::promise<void> closingMayEnd;
    m_device.closingMayEnd = closingMayEnd.get_future().share();
    m_sink.play(soundOf(0.1));
    m_device.take(0.5);
    runEvents();
    EXPECT_TRUE(m_sink.isResting());
    EXPECT_TRUE(m_device.isOpen) << "the GUI thread waited for the device to close";
    m_sink.play(soundOf(0.1));
    EXPECT_EQ(m_device.timesOpened, 2);
    EXPECT_TRUE(holdsSound(m_device.take(0.1)));
    closingMayEnd.set_value();
}

TEST_F(SdlAudioSinkTest, aSoundPlayedAsTheDeviceAsksToRestKeepsItOpen)
{
    m_sink.play(soundOf(0.1));
    m_device.take(0.5);
    m_sink.play(soundOf(0.1));
    runEvents();
    EXPECT_FALSE(m_sink.isResting());
    EXPECT_TRUE(holdsSound(m_device.take(0.1)));
}

TEST_F(SdlAudioSinkTest, theNextSoundAfterARestOpensTheDeviceAgainAndPlaysWhole)
{
    m_sink.play(soundOf(0.1));
    m_device.take(0.5);
    runEvents();
    ASSERT_TRUE(m_sink.isResting());
    const SteadyClock::TimePoint start = m_clock.now();
    m_sink.play(soundOf(0.6));
    EXPECT_EQ(m_device.timesOpened, 2);
    EXPECT_TRUE(holdsSound(m_device.take(0.6)));
    m_sink.waitUntilFinished();
    EXPECT_EQ(millisecondsSince(m_clock, start), 600ms);
}

// The sound server went away, or the sound card with it: the next sound
// opens the device afresh, and a wait on the lost one ends at once.
TEST_F(SdlAudioSinkTest, aDeviceLostUnderWayIsOpenedAgainByTheNextSound)
{
    m_sink.play(soundOf(1.0));
    m_device.failed = true;
    const SteadyClock::TimePoint start = m_clock.now();
    m_sink.waitUntilFinished();
    EXPECT_EQ(m_clock.now(), start);
    m_sink.play(soundOf(0.1));
    EXPECT_EQ(m_device.timesOpened, 2);
    EXPECT_TRUE(m_device.isOpen);
    EXPECT_TRUE(holdsSound(m_device.take(0.1)));
}

// The game may meet a computer without sound: no SDL, or a device that will
// not open. The sink is silent then and never waits.
TEST(SdlAudioSinkWithoutSound, isSilentAndNeverWaits)
{
    FakeDevice device;
    device.opens = false;
    const DeviceInUse inUse(device);
    const SdlAudioApi sdl = fakeSdl();
    for (const SdlAudioApi* api : { static_cast<const SdlAudioApi*>(nullptr), &sdl }) {
        FakeClock clock;
        const SteadyClock::TimePoint start = clock.now();
        SdlAudioSink sink(api, clock);
        EXPECT_FALSE(sink.hasOutput());
        EXPECT_FALSE(sink.isResting());
        sink.play(soundOf(1.0));
        sink.waitUntilFinished();
        EXPECT_EQ(clock.now(), start);
    }
}

// Each test of SDL itself picks the driver it needs, so that running the
// tests by hand on a computer with speakers plays nothing aloud.
void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

// Once the last sound has ended, SDL's thread that feeds the device is gone,
// as before the first sound.
TEST(SdlAudioSinkOnSdl, playsToTheEndAndThenRests)
{
    useDriver("dummy");
    SdlAudioSink sink;
    ASSERT_TRUE(sink.hasOutput());
    sink.play(soundOf(0.3));
    sink.waitUntilFinished();
    EXPECT_TRUE(QTest::qWaitFor([&] { return sink.isResting(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([] { return audioThreads() == 0; }, 10000));
    sink.play(soundOf(0.1));
    EXPECT_FALSE(sink.isResting());
    sink.waitUntilFinished();
}

// SDL finds no driver, or a device that will not open.
struct NoSound {
    const char* name;
    const char* driver;
};

void PrintTo(const NoSound& silence, std::ostream* out) { *out << silence.name; }

class NoAudioDevice : public testing::TestWithParam<NoSound> {
protected:
    void SetUp() override
    {
        useDriver(GetParam().driver);
        setenv("SDL_DISKAUDIOFILE", "/nonexistent/folder/sound.raw", 1);
    }
};

TEST_P(NoAudioDevice, isSilent)
{
    SdlAudioSink sink;
    EXPECT_FALSE(sink.hasOutput());
    EXPECT_FALSE(sink.isResting());
    sink.play(soundOf(1.0));
    sink.waitUntilFinished();
}

// ALSA without a sound card prints a dozen lines of complaint; on a computer
// with one this opens it but plays nothing, and prints nothing either.
TEST(SdlAudioSinkOnSdl, probingForAnAlsaDeviceKeepsTheTerminalClean)
{
    useDriver("alsa");
    CapturedStandardError standardError;
    {
        SdlAudioSink sink;
        sink.waitUntilFinished();
    }
    EXPECT_EQ(standardError.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, NoAudioDevice,
    testing::Values(NoSound { "noDriver", "no-such-driver" }, NoSound { "deviceFailsToOpen", "disk" }),
    [](const testing::TestParamInfo<NoSound>& info) { return std::string(info.param.name); });

}
}

// The sink hands the closing of a resting device to the GUI thread, through
// Qt's event queue.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
