// SDL's audio as the game uses it. The tests run under SDL's dummy driver,
// which takes samples at the real rate and plays them to nowhere, so lengths
// of time are real while no sound card is needed. The bounds on time are
// loose on purpose: they tell a wait from no wait, not how fast the machine is.

#include "sdl_audio_sink.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tumblekast {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A sound of `seconds` at 22,050 samples a second: a quiet square wave.
std::vector<std::uint8_t> soundOf(double seconds)
{
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(seconds * 22050));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 20) % 2 == 0 ? 120 : 136;
    return samples;
}

template<typename Action>
Clock::duration timeOf(Action action)
{
    const Clock::time_point start = Clock::now();
    action();
    return Clock::now() - start;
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

// Each test picks the driver it needs, so that running the tests by hand on a
// computer with speakers plays nothing aloud.
void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

class SdlAudioSinkTest : public testing::Test {
protected:
    void SetUp() override { useDriver("dummy"); }
};

TEST_F(SdlAudioSinkTest, aWaitLastsAboutAsLongAsTheSound)
{
    SdlAudioSink sink;
    ASSERT_TRUE(sink.hasOutput());
    const auto elapsed = timeOf([&] {
        sink.play(soundOf(0.6));
        sink.waitUntilFinished();
    });
    EXPECT_GE(elapsed, 500ms);
    EXPECT_LT(elapsed, 2s);
}

TEST_F(SdlAudioSinkTest, playReturnsAtOnce)
{
    SdlAudioSink sink;
    ASSERT_TRUE(sink.hasOutput());
    EXPECT_LT(timeOf([&] { sink.play(soundOf(1.5)); }), 200ms);
}

TEST_F(SdlAudioSinkTest, aNewSoundCutsOffTheOneStillPlaying)
{
    SdlAudioSink sink;
    ASSERT_TRUE(sink.hasOutput());
    sink.play(soundOf(1.5));
    const auto elapsed = timeOf([&] {
        sink.play(soundOf(0.05));
        sink.waitUntilFinished();
    });
    EXPECT_LT(elapsed, 400ms) << "waited for the sound that was cut off";
}

TEST_F(SdlAudioSinkTest, waitingWithNothingPlayingReturnsAtOnce)
{
    SdlAudioSink sink;
    ASSERT_TRUE(sink.hasOutput());
    EXPECT_LT(timeOf([&] { sink.waitUntilFinished(); }), 100ms);
}

// Once the last sound has ended, the device is not fed for long: half a
// second later SDL's thread that feeds it is gone, as before the first sound.
TEST_F(SdlAudioSinkTest, restsWithinHalfASecondOfTheLastSoundsEnd)
{
    SdlAudioSink sink;
    ASSERT_TRUE(sink.hasOutput());
    sink.play(soundOf(0.3));
    sink.waitUntilFinished();
    EXPECT_FALSE(sink.isResting()) << "rested while the sound played";
    QTest::qWait(500);
    EXPECT_TRUE(sink.isResting());
    EXPECT_EQ(audioThreads(), 0);
}

TEST_F(SdlAudioSinkTest, theNextSoundAfterARestPlaysItsWholeLength)
{
    SdlAudioSink sink;
    ASSERT_TRUE(sink.hasOutput());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.isResting(); }, 2000));
    const auto elapsed = timeOf([&] {
        sink.play(soundOf(0.6));
        sink.waitUntilFinished();
    });
    EXPECT_FALSE(sink.isResting());
    EXPECT_GE(elapsed, 500ms);
    EXPECT_LT(elapsed, 2s);
}

// The game may meet a computer without sound: SDL finds no driver, or a
// device that will not open.
struct Silence {
    const char* name;
    const char* driver;
};

void PrintTo(const Silence& silence, std::ostream* out) { *out << silence.name; }

class NoAudioDevice : public testing::TestWithParam<Silence> {
protected:
    void SetUp() override
    {
        useDriver(GetParam().driver);
        setenv("SDL_DISKAUDIOFILE", "/nonexistent/folder/sound.raw", 1);
    }
};

TEST_P(NoAudioDevice, isSilentAndNeverWaits)
{
    SdlAudioSink sink;
    EXPECT_FALSE(sink.hasOutput());
    EXPECT_FALSE(sink.isResting());
    const auto elapsed = timeOf([&] {
        sink.play(soundOf(1.0));
        sink.waitUntilFinished();
    });
    EXPECT_LT(elapsed, 100ms);
}

// ALSA without a sound card prints a dozen lines of complaint; on a computer
// with one this opens it but plays nothing, and prints nothing either.
TEST(SdlAudioSink, probingForAnAlsaDeviceKeepsTheTerminalClean)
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
    testing::Values(Silence { "noDriver", "no-such-driver" }, Silence { "deviceFailsToOpen", "disk" }),
    [](const testing::TestParamInfo<Silence>& info) { return std::string(info.param.name); });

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
