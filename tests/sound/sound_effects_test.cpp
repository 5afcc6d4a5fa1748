#include "fake_audio_sink.h"
#include "sound_effects.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumblekast::test {
namespace {

using Log = std::vector<std::string>;

class PlayWave : public testing::Test {
protected:
    Log m_log;
    FakeAudioSink m_sink { m_log };
    bool m_soundOn = true;
    SoundEffects m_effects { m_sink, [this] { return m_soundOn; } };
};

TEST_F(PlayWave, aWaitingCallWaitsForTheSoundItStarted)
{
    m_effects.PlayWave("Shake_3", true);
    EXPECT_EQ(m_log, (Log { played("Shake_3"), "wait" }));
}

TEST_F(PlayWave, aCallThatDoesNotWaitOnlyStartsTheSound)
{
    m_effects.PlayWave("Roll_4", false);
    EXPECT_EQ(m_log, (Log { played("Roll_4") }));
}

TEST_F(PlayWave, handsOverExactlyTheSamplesOfTheEmbeddedSound)
{
    m_effects.PlayWave("Click", false);
    const QByteArray file = embeddedSound("Click");
    constexpr qsizetype HeaderSize = 44;
    const QByteArray samples = file.mid(HeaderSize, static_cast<qsizetype>(samplesIn(47)));
    EXPECT_EQ(m_sink.lastSamples, std::vector<std::uint8_t>(samples.begin(), samples.end()));
}

TEST_F(PlayWave, findsEveryNameWhateverItsCase)
{
    for (const char* name : { "shake_6", "SHAKE_6", "sHaKe_6" })
        m_effects.PlayWave(name, false);
    EXPECT_EQ(m_log, (Log(3, played("Shake_6"))));
}

TEST_F(PlayWave, everyOneOfTheFourteenSoundsIsThere)
{
    for (const SoundLength& sound : SoundLengths) {
        m_log.clear();
        m_effects.PlayWave(sound.name, false);
        EXPECT_EQ(m_log, (Log { played(sound.name) })) << sound.name;
    }
}

TEST_F(PlayWave, ignoresAnUnknownNameAndLeavesTheSoundPlaying)
{
    m_effects.PlayWave("Roll_6", false);
    for (const char* name : { "Shake_0", "Roll_7", "", "Wav", "Baah.wav" })
        m_effects.PlayWave(name, true);
    EXPECT_EQ(m_log, (Log { played("Roll_6") }));
}

TEST_F(PlayWave, theNewestSoundCutsOffTheOneStillPlaying)
{
    m_effects.PlayWave("Roll_6", false);
    m_effects.PlayWave("Click", false);
    EXPECT_EQ(m_log, (Log { played("Roll_6"), played("Click") }));
    EXPECT_EQ(m_sink.lastSamples.size(), samplesIn(47));
}

TEST_F(PlayWave, staysSilentWhileTheOptionIsOffAndReadsItAtEveryCall)
{
    m_soundOn = false;
    m_effects.PlayWave("Shake_6", true);
    m_effects.PlayWave("Baah", false);
    EXPECT_TRUE(m_log.empty()) << "nothing plays and nothing is waited for";

    m_soundOn = true;
    m_effects.PlayWave("Baah", false);
    EXPECT_EQ(m_log, (Log { played("Baah") }));
}

TEST_F(PlayWave, switchingTheOptionOffLetsAPlayingSoundFinish)
{
    m_effects.PlayWave("Roll_6", false);
    m_soundOn = false;
    m_effects.PlayWave("Click", false);
    EXPECT_EQ(m_log, (Log { played("Roll_6") })) << "the sink must not hear of the later call";
}

}
}
