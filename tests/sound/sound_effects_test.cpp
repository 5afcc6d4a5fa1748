/*
 * Tests SoundEffects::PlayWave against a FakeAudioSink that writes each request it gets into a log
 * of strings. The fixture also gives PlayWave a sound option that it reads through a lambda. Each
 * case plays names and compares the log with entries built by played(). Where a caller waits, the
 * case also checks when its end callback runs: either after the sink's endSound, or at a later
 * turn of the event loop that QTest::qWaitFor reaches. Sample data is checked against the embedded
 * resources through the sound_files.h helpers.
 */
#include "fake_audio_sink.h"
#include "sound_effects.h"
#include "sound_files.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumblekast::test {
namespace {

using Log = std::vector<std::string>;

class PlayWave : public testing::Test {
protected:
    // Members are built in declaration order, so the log comes before the sink that writes into
    // it, and the sink and option come before the effects that use them.
    Log m_log;
    FakeAudioSink m_sink { m_log };
    bool m_soundOn = true;
    // The lambda reads m_soundOn when it is called, so a case can switch the option between calls.
    SoundEffects m_effects { m_sink, [this] { return m_soundOn; } };
};

TEST_F(PlayWave, tellsTheEndOfTheSoundItStartedOnceTheSinkHasHeardIt)
{
    bool ended = false;
    m_effects.PlayWave("Shake_3", [&ended] { ended = true; });
    // Passing an end callback makes the sink log "wait" after the start.
    EXPECT_EQ(m_log, (Log { played("Shake_3"), "wait" }));
    EXPECT_FALSE(ended);
    // Stands in for the device finishing; the callback must not run before this.
    m_sink.endSound();
    EXPECT_TRUE(ended);
}

TEST_F(PlayWave, aCallThatDoesNotWaitOnlyStartsTheSound)
{
    m_effects.PlayWave("Roll_4");
    EXPECT_EQ(m_log, (Log { played("Roll_4") }));
}

TEST_F(PlayWave, handsOverExactlyTheSamplesOfTheEmbeddedSound)
{
    m_effects.PlayWave("Click");
    const QByteArray file = embeddedSound("Click");
    constexpr qsizetype HeaderSize = 44;
    // Click lasts 47 ms, so the expected samples are the samplesIn(47) bytes that follow a plain
    // 44-byte wave header.
    const QByteArray samples = file.mid(HeaderSize, static_cast<qsizetype>(samplesIn(47)));
    EXPECT_EQ(m_sink.lastSamples, std::vector<std::uint8_t>(samples.begin(), samples.end()));
}

TEST_F(PlayWave, findsEveryNameWhateverItsCase)
{
    for (const char* name : { "shake_6", "SHAKE_6", "sHaKe_6" })
        m_effects.PlayWave(name);
    // All three spellings resolve to one sound, and the log shows its own spelling.
    EXPECT_EQ(m_log, (Log(3, played("Shake_6"))));
}

TEST_F(PlayWave, everyOneOfTheFourteenSoundsIsThere)
{
    for (const SoundLength& sound : SoundLengths) {
        // Cleared for each sound, so each log is compared on its own.
        m_log.clear();
        m_effects.PlayWave(sound.name);
        EXPECT_EQ(m_log, (Log { played(sound.name) })) << sound.name;
    }
}

// A caller that waits for the end of a sound nobody hears goes on at the
// next turn of the event loop, as after a sound of no length.
TEST_F(PlayWave, ignoresAnUnknownNameLeavesTheSoundPlayingAndTellsTheEndSoon)
{
    m_effects.PlayWave("Roll_6");
    int ended = 0;
    // None of these is in SoundLengths; five callbacks, so the count must reach 5.
    for (const char* name : { "Shake_0", "Roll_7", "", "Wav", "Baah.wav" })
        m_effects.PlayWave(name, [&ended] { ++ended; });
    EXPECT_EQ(m_log, (Log { played("Roll_6") }));
    EXPECT_EQ(ended, 0) << "told inside the call";
    // qWaitFor spins the event loop until the count reaches 5 or its timeout passes.
    EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended == 5; }));
}

TEST_F(PlayWave, theNewestSoundCutsOffTheOneStillPlaying)
{
    m_effects.PlayWave("Roll_6");
    m_effects.PlayWave("Click");
    EXPECT_EQ(m_log, (Log { played("Roll_6"), played("Click") }));
    // The samples are Click's, the second sound, not Roll_6's.
    EXPECT_EQ(m_sink.lastSamples.size(), samplesIn(47));
}

TEST_F(PlayWave, staysSilentWhileTheOptionIsOffAndReadsItAtEveryCall)
{
    m_soundOn = false;
    bool ended = false;
    m_effects.PlayWave("Shake_6", [&ended] { ended = true; });
    m_effects.PlayWave("Baah");
    EXPECT_TRUE(m_log.empty()) << "nothing plays and nothing is waited for";
    EXPECT_FALSE(ended) << "told inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended; }));

    m_soundOn = true;
    m_effects.PlayWave("Baah");
    EXPECT_EQ(m_log, (Log { played("Baah") }));
}

TEST_F(PlayWave, switchingTheOptionOffLetsAPlayingSoundFinish)
{
    m_effects.PlayWave("Roll_6");
    m_soundOn = false;
    // With the option off, the later call must not stop Roll_6 either.
    m_effects.PlayWave("Click");
    EXPECT_EQ(m_log, (Log { played("Roll_6") })) << "the sink must not hear of the later call";
}

}
}
