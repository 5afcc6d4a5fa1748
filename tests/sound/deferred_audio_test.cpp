/*
 * Tests that DeferredAudio calls its factory only on the first play, that whenFinished reports
 * later rather than inside the call, and, going by the log, that it waits on the open sink.
 */
#include "deferred_audio.h"
#include "fake_audio_sink.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tumblekast::test {
namespace {

TEST(DeferredAudio, opensTheOutputOnceAtTheFirstSound)
{
    std::vector<std::string> log;
    int opened = 0;
    DeferredAudio audio([&] {
        ++opened;
        log.push_back("open");
        return std::make_unique<FakeAudioSink>(log);
    });
    bool endedBeforeAnySound = false;
    audio.whenFinished([&] { endedBeforeAnySound = true; });
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(endedBeforeAnySound) << "told inside the call";
    // qWaitFor runs the event loop until the queued report arrives.
    EXPECT_TRUE(QTest::qWaitFor([&] { return endedBeforeAnySound; }));
    EXPECT_EQ(opened, 0);

    const std::uint8_t samples[] = { 128, 130, 126 };
    audio.play(samples);
    audio.whenFinished([] { });
    audio.play(samples);
    EXPECT_EQ(log, (std::vector<std::string> { "open", "play 3", "wait", "play 3" }));
}

}
}
