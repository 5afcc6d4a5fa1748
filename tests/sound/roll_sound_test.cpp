// A roll of N dice, heard through the game: the shake of N dice is played to
// its end before any new die appears, then the rolling of N dice starts and
// runs while the dice roll in. The test wires the real game to the real
// sounds and a recording sink, and protects that order.

#include "fake_audio_sink.h"
#include "game.h"
#include "quiet_host.h"
#include "sound_effects.h"
#include "sound_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumblekast::test {
namespace {

using Log = std::vector<std::string>;

// Ones to sixes, over and over.
class CyclingFaces final : public FaceSource {
public:
    int NextFace() override { return m_next = m_next % 6 + 1; }

private:
    int m_next = 0;
};

// A window that plays its sounds through SoundEffects and notes when a die
// rolls in; everything else it does is not heard.
class ListeningHost final : public test::QuietHost {
public:
    ListeningHost(Log& log, SoundEffects& effects)
        : m_log(log)
        , m_effects(effects)
    {
    }

    // The game here goes on at once; the log shows that the shake's end was
    // asked for.
    Task<> PlayWave(std::string_view name, bool wait) override
    {
        m_effects.PlayWave(name, wait ? std::function<void()>([] { }) : nullptr);
        return done();
    }
    Task<> RollInDie(int slot, int) override
    {
        m_log.push_back("die rolls into slot " + std::to_string(slot));
        return done();
    }

private:
    Log& m_log;
    SoundEffects& m_effects;
};

class RollSound : public testing::Test {
protected:
    void SetUp() override { m_game.Start(); }

    Log m_log;
    bool m_soundOn = true;
    FakeAudioSink m_sink { m_log };
    SoundEffects m_effects { m_sink, [this] { return m_soundOn; } };
    ListeningHost m_host { m_log, m_effects };
    CyclingFaces m_faces;
    Game m_game { m_host, m_faces };
};

TEST_F(RollSound, firstRollShakesSixDiceToTheEndThenRollsThemIn)
{
    m_game.BtnRollClick();
    EXPECT_EQ(m_log,
        (Log { played("Shake_6"), "wait", played("Roll_6"), "die rolls into slot 1", "die rolls into slot 2",
            "die rolls into slot 3", "die rolls into slot 4", "die rolls into slot 5", "die rolls into slot 6" }));
}

TEST_F(RollSound, reRollingTwoMarkedDiceShakesAndRollsTwo)
{
    m_game.BtnRollClick();
    m_game.SelectDice(2);
    m_game.SelectDice(5);
    m_log.clear();

    m_game.BtnRollClick();
    EXPECT_EQ(m_log, (Log { played("Shake_2"), "wait", played("Roll_2"), "die rolls into slot 5", "die rolls into slot 6" }));
}

TEST_F(RollSound, withTheOptionOffTheDiceRollInWithoutAPause)
{
    m_soundOn = false;
    m_game.BtnRollClick();
    ASSERT_EQ(m_log.size(), 6u);
    EXPECT_EQ(m_log.front(), "die rolls into slot 1");
}

}
}
