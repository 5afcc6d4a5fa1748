// SDL's audio as the game uses it. Most tests give the sink a sound card of
// their own behind SDL's functions and a clock of their own, so that they
// hand out the device's buffers themselves, fail the device at will and read
// when a sound was told to have ended off that clock. The rest run SDL
// itself, under its dummy driver, which plays to nowhere at the real rate.
// How fast the real thing is, the sound benchmark says.

#include "event_loop_clock.h"
#include "fake_sdl.h"
#include "fake_sound_clock.h"
#include "sdl_audio_api.h"
#include "sdl_audio_sink.h"
#include "sdl_audio_threads.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tumblekast::test {
namespace {


class SdlAudioSinkTest : public testing::Test {
protected:
    // Runs what the audio thread left for the GUI thread, and waits until
    // the device's thread has done what that asked of it.
    static void runEvents()
    {
        QCoreApplication::processEvents();
        waitForDeviceThread();
    }

    // The sink's thread of the device starts it for each sound in turn.
    void play(double seconds)
    {
        m_sink.play(soundOf(seconds));
        ++m_soundsPlayed;
    }

    // Once the sink's thread has started the device for the last sound,
    // having opened it `times` in all, the device takes samples.
    bool deviceStarted(int times = 1)
    {
        return QTest::qWaitFor([&] {
            return m_device.starts == m_soundsPlayed + 1 && m_device.timesOpened == times && m_device.isOpen;
        });
    }

    // Asks for the end of the sound last played and lets the time run on to
    // each alarm the sink sets until it is told; how long that took on the
    // test's clock. Nothing when the sink told the end inside the call, or
    // never.
    std::optional<std::chrono::milliseconds> timeToEnd()
    {
        const SoundClock::TimePoint start = m_clock.now();
        bool finished = false;
        m_sink.whenFinished([&finished] { finished = true; });
        if (finished)
            return std::nullopt;
        for (int alarm = 0; alarm < 5 && !finished; ++alarm) {
            if (!QTest::qWaitFor([&] { return finished || m_clock.alarmAhead(); }))
                break;
            if (!finished)
                m_clock.advanceToAlarm();
        }
        if (!finished)
            return std::nullopt;
        return std::chrono::round<std::chrono::milliseconds>(m_clock.now() - start);
    }

    FakeDevice m_device;
    const DeviceInUse m_inUse { m_device };
    FakeSoundClock m_clock;
    const SdlAudioApi m_sdl = fakeSdl();
    const DeviceThreadDoneAtEnd m_doneAtEnd;
    SdlAudioSink m_sink { &m_sdl, m_clock };
    int m_soundsPlayed = 0;
};

TEST_F(SdlAudioSinkTest, aSoundEndsItsLengthAfterItsFirstSamplesWentOut)
{
    play(0.6);
    ASSERT_TRUE(deviceStarted());
    m_clock.advance(30ms);
    m_device.take(0.02);
    m_clock.advance(100ms);
    EXPECT_EQ(timeToEnd(), 500ms);
}

TEST_F(SdlAudioSinkTest, aNewSoundCutsOffTheOneStillPlaying)
{
    play(1.5);
    ASSERT_TRUE(deviceStarted());
    m_device.take(0.02);
    m_clock.advance(100ms);
    play(0.05);
    m_device.take(0.02);
    EXPECT_EQ(timeToEnd(), 50ms) << "waited for the sound that was cut off";
}

// The caller asked about the first sound, but only the newest is heard.
TEST_F(SdlAudioSinkTest, anEndAskedForBeforeANewerSoundIsToldWhenThatEnds)
{
    const SoundClock::TimePoint start = m_clock.now();
    play(1.0);
    ASSERT_TRUE(deviceStarted());
    m_device.take(0.02);
    bool finished = false;
    m_sink.whenFinished([&finished] { finished = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_clock.alarm() == start + 1000ms; }));
    m_clock.advance(200ms);
    play(0.3);
    m_device.take(0.02);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_clock.alarm() == start + 500ms; }));
    EXPECT_FALSE(finished);
    m_clock.advanceToAlarm();
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }));
}

TEST_F(SdlAudioSinkTest, anEndAskedForWithNothingPlayingIsToldOnTheNextTurn)
{
    EXPECT_EQ(timeToEnd(), 0ms);
}

// A device that never asks for samples must not hold the game.
TEST_F(SdlAudioSinkTest, aDeviceThatTakesNothingHoldsASoundsEndForHalfASecondAtMost)
{
    play(2.0);
    ASSERT_TRUE(deviceStarted());
    EXPECT_EQ(timeToEnd(), 500ms);
}

// SDL's audio starts on the device's thread while the game goes on. The first
// sound's half second to begin counts from the device's start, however long
// finding a device took; an audio start that does not end holds a sound's
// end for a few seconds at most.
class SdlAudioSinkStartingSlowly : public testing::Test {
protected:
    ~SdlAudioSinkStartingSlowly() override { endStarting(); }

    void endStarting()
    {
        if (!m_startingEnded)
            m_startingMayEnd.set_value();
        m_startingEnded = true;
    }

    // Plays a long sound and asks for its end, which is set for when a start
    // that does not end is given up.
    bool playedAndWaiting()
    {
        m_sink.play(soundOf(2.0));
        m_sink.whenFinished([this] { m_finished = true; });
        return QTest::qWaitFor([&] { return m_clock.alarm() == m_start + 5s; });
    }

    FakeDevice m_device;
    std::promise<void> m_startingMayEnd;
    // Held before the sink is made, which starts SDL's audio at once.
    const std::shared_future<void> m_startHeld = m_device.startingMayEnd = m_startingMayEnd.get_future().share();
    bool m_startingEnded = false;
    const DeviceInUse m_inUse { m_device };
    FakeSoundClock m_clock;
    const SoundClock::TimePoint m_start = m_clock.now();
    const SdlAudioApi m_sdl = fakeSdl();
    const DeviceThreadDoneAtEnd m_doneAtEnd;
    SdlAudioSink m_sink { &m_sdl, m_clock };
    bool m_finished = false;
};

TEST_F(SdlAudioSinkStartingSlowly, aSoundHasHalfASecondToBeginOnceTheDeviceHasStarted)
{
    ASSERT_TRUE(playedAndWaiting());
    m_clock.advance(700ms);
    endStarting();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_clock.alarm() == m_start + 1200ms; }));
    EXPECT_FALSE(m_finished);
}

TEST_F(SdlAudioSinkStartingSlowly, aStartThatDoesNotEndIsGivenUp)
{
    ASSERT_TRUE(playedAndWaiting());
    m_clock.advanceToAlarm();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_finished; }));
}

// Once the last sound has ended and a fifth of a second of silence has gone
// out, the device is closed, so that SDL stops waking the program.
TEST_F(SdlAudioSinkTest, restsOnceTheSilenceAfterTheLastSoundHasGoneOut)
{
    play(0.3);
    ASSERT_TRUE(deviceStarted());
    EXPECT_TRUE(holdsSound(m_device.take(0.3)));
    m_device.take(0.1);
    runEvents();
    EXPECT_TRUE(m_device.isOpen) << "rested a tenth of a second after the sound";
    m_device.take(0.15);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_device.isOpen; }));
}

// Closing waits for SDL's thread of the device, as long as the sound server's
// buffer lasts; the GUI thread goes on meanwhile, and a sound played then
// opens a device of its own once the closing is over, never during it.
TEST_F(SdlAudioSinkTest, aRestingDeviceIsClosedWithoutHoldingTheGuiThread)
{
    std::promise<void> closingMayEnd;
    m_device.closingMayEnd = closingMayEnd.get_future().share();
    play(0.1);
    ASSERT_TRUE(deviceStarted());
    m_device.take(0.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.closing.load(); }));
    play(0.1);
    bool finished = false;
    m_sink.whenFinished([&finished] { finished = true; });
    EXPECT_TRUE(m_device.isOpen) << "the GUI thread waited for the device to close";
    closingMayEnd.set_value();
    ASSERT_TRUE(deviceStarted(2));
    EXPECT_FALSE(m_device.openedWhileClosing);
    EXPECT_TRUE(holdsSound(m_device.take(0.1)));
    m_clock.advance(100ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }));
}

TEST_F(SdlAudioSinkTest, aSoundPlayedAsTheDeviceAsksToRestKeepsItOpen)
{
    play(0.1);
    ASSERT_TRUE(deviceStarted());
    m_device.take(0.5);
    play(0.1);
    runEvents();
    EXPECT_TRUE(m_device.isOpen);
    EXPECT_EQ(m_device.timesOpened, 1);
    EXPECT_TRUE(holdsSound(m_device.take(0.1)));
}

TEST_F(SdlAudioSinkTest, theNextSoundAfterARestOpensTheDeviceAgainAndPlaysWhole)
{
    play(0.1);
    ASSERT_TRUE(deviceStarted());
    m_device.take(0.5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_device.isOpen; }));
    play(0.6);
    ASSERT_TRUE(deviceStarted(2));
    EXPECT_TRUE(holdsSound(m_device.take(0.6)));
    EXPECT_EQ(timeToEnd(), 600ms);
}

// The sound server went away, or the sound card with it: the end of the
// sound it held is told at once, and the next sound opens the device afresh.
TEST_F(SdlAudioSinkTest, aDeviceLostUnderWayEndsItsSoundAndIsOpenedAgainByTheNextSound)
{
    play(1.0);
    ASSERT_TRUE(deviceStarted());
    m_device.failed = true;
    const SoundClock::TimePoint start = m_clock.now();
    bool finished = false;
    m_sink.whenFinished([&finished] { finished = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }));
    EXPECT_EQ(m_clock.now(), start);
    play(0.1);
    ASSERT_TRUE(deviceStarted(2));
    EXPECT_TRUE(holdsSound(m_device.take(0.1)));
}

// The sound server restarts: a sound played while it is away is not heard,
// and its end is told at once, but the next one, once it is back, plays.
TEST_F(SdlAudioSinkTest, aSoundAfterTheSoundServerCameBackPlays)
{
    play(0.1);
    ASSERT_TRUE(deviceStarted());
    m_device.loseServer();
    // Not counted among the sounds: no device is started for it.
    m_sink.play(soundOf(0.1));
    bool finished = false;
    m_sink.whenFinished([&finished] { finished = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }));
    EXPECT_FALSE(m_device.isOpen);

    m_device.serverAway = false;
    play(0.1);
    ASSERT_TRUE(deviceStarted(2));
    EXPECT_TRUE(holdsSound(m_device.take(0.1)));
}

// The game may meet a computer without sound: no SDL, or a device that will
// not open. The sink is silent then and tells every end on the next turn.
TEST(SdlAudioSinkWithoutSound, isSilentAndTellsEveryEndAtOnce)
{
    FakeDevice device;
    device.opens = false;
    const DeviceInUse inUse(device);
    const SdlAudioApi sdl = fakeSdl();
    const DeviceThreadDoneAtEnd doneAtEnd;
    for (const SdlAudioApi* api : { static_cast<const SdlAudioApi*>(nullptr), &sdl }) {
        FakeSoundClock clock;
        const SoundClock::TimePoint start = clock.now();
        SdlAudioSink sink(api, clock);
        sink.play(soundOf(1.0));
        bool finished = false;
        sink.whenFinished([&finished] { finished = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }));
        EXPECT_EQ(clock.now(), start);
    }
}

// Each test of SDL itself picks the driver it needs, so that running the
// tests by hand on a computer with speakers plays nothing aloud.
void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

// SDL as loaded from the system, with its openings counted from now on.
const SdlAudioApi* systemSdl = nullptr;
std::atomic<int> sdlOpenings = 0;

SdlAudioApi countedSdl()
{
    sdlOpenings = 0;
    systemSdl = SdlAudioApi::load();
    SdlAudioApi api = *systemSdl;
    api.OpenAudioDevice = [](const char* name, int capture, const SDL_AudioSpec* wanted, SDL_AudioSpec* got, int changes) {
        const SDL_AudioDeviceID device = systemSdl->OpenAudioDevice(name, capture, wanted, got, changes);
        if (device != 0)
            ++sdlOpenings;
        return device;
    };
    return api;
}

bool toldEnd(AudioSink& sink)
{
    bool finished = false;
    sink.whenFinished([&finished] { finished = true; });
    return QTest::qWaitFor([&] { return finished; }, 10000);
}

// Once a sound has ended and the device has rested, SDL's thread that feeds
// it is gone, as before the first sound, and the next sound opens it again.
// The limits are loose: a loaded computer may run SDL's thread late.
TEST(SdlAudioSinkOnSdl, playsToTheEndAndThenRestsEachTime)
{
    useDriver("dummy");
    const SdlAudioApi sdl = countedSdl();
    EventLoopClock clock;
    const DeviceThreadDoneAtEnd doneAtEnd;
    SdlAudioSink sink(&sdl, clock);
    waitForDeviceThread();
    ASSERT_EQ(sdlOpenings, 1) << "SDL's start opened no device";
    for (int sound = 1; sound <= 2; ++sound) {
        sink.play(soundOf(0.3));
        EXPECT_TRUE(toldEnd(sink)) << "sound " << sound;
        EXPECT_TRUE(QTest::qWaitFor([] { return sdlAudioThreads() == 0; }, 10000)) << "sound " << sound;
        EXPECT_EQ(sdlOpenings, sound);
    }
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
    const SdlAudioApi sdl = countedSdl();
    EventLoopClock clock;
    const DeviceThreadDoneAtEnd doneAtEnd;
    SdlAudioSink sink(&sdl, clock);
    sink.play(soundOf(1.0));
    EXPECT_TRUE(toldEnd(sink));
    waitForDeviceThread();
    EXPECT_EQ(sdlOpenings, 0);
}

// ALSA without a sound card prints a dozen lines of complaint; on a computer
// with one this opens it but plays nothing, and prints nothing either.
TEST(SdlAudioSinkOnSdl, probingForAnAlsaDeviceKeepsTheTerminalClean)
{
    useDriver("alsa");
    CapturedStandardError standardError;
    {
        SdlAudioSink sink;
        EXPECT_TRUE(toldEnd(sink));
    }
    waitForDeviceThread();
    EXPECT_EQ(standardError.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, NoAudioDevice,
    testing::Values(NoSound { "noDriver", "no-such-driver" }, NoSound { "deviceFailsToOpen", "disk" }),
    [](const testing::TestParamInfo<NoSound>& info) { return std::string(info.param.name); });

}
}
