// What the sink's device thread does never holds or silences the rest of the
// program: the thread that made the sink neither loses what it writes to the
// standard error while SDL starts and opens devices, nor waits for SDL when
// the sink goes.

#include "fake_sdl.h"
#include "fake_sound_clock.h"
#include "sdl_audio_sink.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace tumblekast::test {
namespace {

TEST(DeviceThread, everyLineWrittenWhileTheDeviceStartsAndReopensArrives)
{
    FakeDevice device;
    device.opens = false;
    device.takesItsTime = true;
    const DeviceInUse inUse(device);
    FakeSoundClock clock;
    const SdlAudioApi sdl = fakeSdl();
    constexpr int Sounds = 40;
    // SDL's start tries an opening; each sound, finding no device, tries one,
    // starts SDL's audio afresh and tries another.
    constexpr int Openings = 1 + 2 * Sounds;
    constexpr int MostLines = 2'000'000;

    CapturedStandardError standardError;
    int linesWritten = 0;
    {
        const DeviceThreadDoneAtEnd doneAtEnd;
        SdlAudioSink sink(&sdl, clock);
        for (int sound = 0; sound < Sounds; ++sound)
            sink.play(soundOf(0.01));
        while (device.openingsTried < Openings && linesWritten < MostLines)
            std::fprintf(stderr, "line %d\n", linesWritten++);
    }
    std::istringstream text(standardError.text());
    int linesArrived = 0;
    for (std::string line; std::getline(text, line) && line == "line " + std::to_string(linesArrived);)
        ++linesArrived;
    ASSERT_EQ(device.openingsTried, Openings);
    EXPECT_EQ(linesArrived, linesWritten) << "lost from line " << linesArrived << " on";
}

// Where SDL holds the device's thread as the sink goes: in its start, or in
// the closing of a device, as a sound server that has stopped holds it.
struct Holdup {
    const char* name;
    std::shared_future<void> FakeDevice::*mayEnd;
    std::atomic<bool> FakeDevice::*held;
};

void PrintTo(const Holdup& holdup, std::ostream* out) { *out << holdup.name; }

class SinkEndingWhileSdlHoldsTheDevice : public testing::TestWithParam<Holdup> {
protected:
    ~SinkEndingWhileSdlHoldsTheDevice() override
    {
        m_release.set_value();
        waitForDeviceThread();
    }

    FakeDevice m_device;
    std::promise<void> m_release;
    const std::shared_future<void> m_held = m_device.*GetParam().mayEnd = m_release.get_future().share();
    const DeviceInUse m_inUse { m_device };
    FakeSoundClock m_clock;
    const SdlAudioApi m_sdl = fakeSdl();
};

// SDL's audio thread may still feed the device until it is closed, from
// what outlives the sink.
TEST_P(SinkEndingWhileSdlHoldsTheDevice, doesNotWaitForIt)
{
    auto sink = std::make_unique<SdlAudioSink>(&m_sdl, m_clock);
    sink->play(soundOf(1.0));
    const bool closingHeld = GetParam().held == &FakeDevice::closing;
    if (closingHeld) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_device.starts == 2; }));
    }
    sink.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return (m_device.*GetParam().held).load(); })) << "the sink's end waited for SDL";
    if (closingHeld)
        m_device.take(0.1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SinkEndingWhileSdlHoldsTheDevice,
    testing::Values(Holdup { "inItsStart", &FakeDevice::startingMayEnd, &FakeDevice::starting },
        Holdup { "closingTheDevice", &FakeDevice::closingMayEnd, &FakeDevice::closing }),
    [](const testing::TestParamInfo<Holdup>& info) { return std::string(info.param.name); });

}
}
