#include "categories.h"
#include "game_fixture.h"

#include <memory>
#include <random>

namespace tumblekast::test {
namespace {

// Input made while the game has handed control out (during an animation, a
// sound, a box or the delivery of waiting input) must never cut into the
// running operation.
class WaitingInput : public GameFixture {
protected:
    // Delivers `input` once, at the first call the game hands out whose text
    // starts with `moment`.
    void deliverAt(const std::string& moment, std::function<void()> input)
    {
        host.onHandOut = [moment, input, delivered = false](const std::string& call) mutable {
            if (!delivered && call.rfind(moment, 0) == 0) {
                delivered = true;
                input();
            }
        };
    }
};

TEST_F(WaitingInput, spacePressedTwiceRollsOnceThenAsksWhichDice)
{
    host.clear();
    deliverAt("RollInDie(3", [this] { game.BtnRollClick(); });
    faces.push({ 1, 2, 3, 4, 5, 6 });
    game.BtnRollClick();
    EXPECT_EQ(host.callsStartingWith("PlayWave(Shake"), Calls { "PlayWave(Shake_6,wait)" });
    EXPECT_EQ(host.calls.back(), "Information(Please select which dice to roll.)");
    EXPECT_EQ(game.state().RollNo, 2);
}

// Whoever tells the player what happened hears once of each input: of one
// that waited, after it ran, and of one refused as well.
TEST_F(WaitingInput, everyInputIsReportedFinishedOnce)
{
    deliverAt("RollInDie(3", [this] {
        game.SelectDice(1);
        game.CategoryClick(7);
        EXPECT_EQ(host.finishedActions, 0);
    });
    faces.push({ 1, 2, 3, 4, 5, 6 });
    game.BtnRollClick();
    EXPECT_EQ(host.finishedActions, 3);
    EXPECT_TRUE(game.state().RollMark[1]);
}

TEST_F(WaitingInput, bookingDuringTheAutoSortWaitsForTheFacesToBeCounted)
{
    host.autoSort = true;
    rollWith({ 1, 1, 1, 1, 1, 1 });
    mark({ 1, 2, 3, 4, 5, 6 });
    // The first delivery of waiting input after the last die is the sort step.
    deliverAt("RollInDie(6", [this] {
        deliverAt("LetInputIn", [this] { game.CategoryClick(19); });
    });
    faces.push({ 6, 6, 6, 6, 6, 5 });
    game.BtnRollClick();
    // Chance counts the new dice, after the second roll: 35 + 5.
    EXPECT_EQ(game.state().Score[19], 40);
    EXPECT_EQ(host.callsStartingWith("WriteEarlyMark"), Calls { "WriteEarlyMark(19,5)" });
    EXPECT_EQ(dice(), "000000");
}

TEST_F(WaitingInput, markDuringTheThirdRollCannotBuyAFourth)
{
    host.autoSort = true;
    rollWith({ 1, 2, 3, 4, 5, 6 });
    mark({ 1 });
    rollWith({ 1 });
    mark({ 1 });
    deliverAt("LetInputIn", [this] {
        deliverAt("LetInputIn", [this] { game.SelectDice(2); });
    });
    faces.push({ 1 });
    game.BtnRollClick();
    EXPECT_EQ(game.state().RollNo, 4);
    EXPECT_EQ(game.state().markCount(), 0);
    EXPECT_EQ(host.calls.back(), "PlayWave(Baah)");

    host.clear();
    game.BtnRollClick();
    EXPECT_TRUE(host.callsStartingWith("PlayWave(Shake").empty());
}

TEST_F(WaitingInput, secondCategoryWaitingAtTheTurnChangeBooksNothing)
{
    rollWith({ 1, 2, 3, 4, 5, 6 });
    deliverAt("LetInputIn", [this] { game.CategoryClick(18); });
    game.CategoryClick(19);
    EXPECT_EQ(game.state().Score[19], 31);
    EXPECT_EQ(game.state().Score[18], EmptyRow);
    EXPECT_EQ(host.calls.back(), "PlayWave(Baah)");
}

// Input already waiting when a roll begins is handled first: here a mark on
// the empty table (refused) and then the six dice.
TEST_F(WaitingInput, inputWaitingAtTheStartOfARollIsHandledBeforeIt)
{
    host.clear();
    deliverAt("LetInputIn", [this] { game.SelectDice(1); });
    faces.push({ 1, 2, 3, 4, 5, 6 });
    game.BtnRollClick();
    // The roll lets input in until none waits, then goes on.
    const Calls head(host.calls.begin(), host.calls.begin() + 4);
    EXPECT_EQ(head, (Calls { "LetInputIn", "PlayWave(Baah)", "LetInputIn", "PlayWave(Shake_6,wait)" }));
    EXPECT_EQ(dice(), "123456");
}

// A booking waiting when a re-roll begins takes the dice still on the table;
// the roll then finds a new turn and rolls all six.
TEST_F(WaitingInput, bookingWaitingAtTheStartOfARollEndsTheTurnFirst)
{
    rollWith({ 1, 2, 3, 4, 5, 6 });
    mark({ 1 });
    deliverAt("LetInputIn", [this] { game.CategoryClick(18); });
    faces.push({ 6, 6, 6, 6, 6, 6 });
    game.BtnRollClick();
    EXPECT_EQ(game.state().Score[18], 30 + 10);
    EXPECT_EQ(host.callsStartingWith("PlayWave(Shake"), Calls { "PlayWave(Shake_6,wait)" });
    EXPECT_EQ(dice(), "666666");
    EXPECT_EQ(game.state().RollNo, 2);
}

// A roll that pauses at every frame and at the shake, as the window's event
// loop makes it: input made in those pauses waits for the roll's end, in the
// order it came, and the game says once that it is done with all of it.
TEST_F(WaitingInput, inputMadeWhileTheGamePausesWaitsInItsOrder)
{
    host.pauseAnimations = true;
    faces.push({ 1, 2, 3, 4, 5, 6 });
    game.BtnRollClick();
    ASSERT_FALSE(host.paused.empty());
    EXPECT_TRUE(game.busy());
    game.SelectDice(3);
    game.BtnRollClick();
    EXPECT_EQ(dice(), "000000");

    faces.push({ 4 });
    host.resumeAll();
    EXPECT_FALSE(game.busy());
    EXPECT_EQ(host.operationsDone, 1);
    EXPECT_EQ(host.finishedActions, 3);
    // Die 3 was marked after the first roll, then rolled again.
    EXPECT_EQ(host.callsStartingWith("PlayWave(Shake"), (Calls { "PlayWave(Shake_6,wait)", "PlayWave(Shake_1,wait)" }));
    EXPECT_EQ(dice(), "124564");
    EXPECT_EQ(game.state().RollNo, 3);
}

// A game torn down in the middle of a roll (the window closed under it) is
// never resumed: what the event loop still has for it does nothing.
TEST(PausedGame, destroyedMidRollIsNeverResumed)
{
    RecordingHost host;
    host.pauseAnimations = true;
    ScriptedFaces faces;
    faces.push({ 1, 2, 3, 4, 5, 6 });
    auto game = std::make_unique<Game>(host, faces);
    game->Start();
    game->BtnRollClick();
    ASSERT_FALSE(host.paused.empty());
    game.reset();
    host.clear();
    host.resumeAll();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(host.operationsDone, 0);
}

// Random input at random moments, with the invariants checked whenever the
// game is at rest. The seed is in the failure message.
class RandomPlay {
public:
    explicit RandomPlay(unsigned seed)
        : m_random(seed)
    {
        m_host.autoSort = seed % 2 == 0;
        m_host.onHandOut = [this](const std::string& call) { onHandOut(call); };
        m_game.Start();
    }

    void play(int inputs)
    {
        for (int i = 0; i < inputs; ++i) {
            sendRandomInput();
            checkAtRest();
        }
    }

private:
    class RandomFaces final : public FaceSource {
    public:
        explicit RandomFaces(std::mt19937& random)
            : m_random(random)
        {
        }
        int NextFace() override { return std::uniform_int_distribution<int>(1, 6)(m_random); }

    private:
        std::mt19937& m_random;
    };

    int pick(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(m_random); }

    void sendRandomInput()
    {
        m_host.confirmAnswers.push_back(pick(0, 1) == 1);
        switch (pick(0, 5)) {
        case 0:
        case 1:
            m_game.BtnRollClick();
            break;
        case 2:
            m_game.SelectDice(pick(1, 6));
            break;
        case 3:
            m_game.BtnInvertClick();
            break;
        case 4:
            m_game.BtnSortClick();
            break;
        default:
            m_game.CategoryClick(categoryRules()[pick(0, CategoryCount - 1)].row);
            break;
        }
    }

    // The booked value is written before the next turn begins (a scratched
    // Yatzy greys its button only afterwards), so the write marks the booking.
    static bool isCategoryWrite(const std::string& call)
    {
        if (call.rfind("WriteScore(", 0) != 0)
            return false;
        const int row = std::stoi(call.substr(std::string("WriteScore(").size()));
        return ruleForRow(row) != nullptr;
    }

    void onHandOut(const std::string& call)
    {
        if (call.rfind("PlayWave(Shake", 0) == 0)
            ++m_rollsThisTurn;
        if (isCategoryWrite(call))
            ++m_bookingsThisTurn;
        if (call.rfind("RollButton(&Roll (1st)", 0) == 0) {
            EXPECT_EQ(m_bookingsThisTurn, 1) << "a turn ended without exactly one booking";
            m_rollsThisTurn = 0;
            m_bookingsThisTurn = 0;
        }
        EXPECT_LE(m_rollsThisTurn, 3);
        EXPECT_LE(m_bookingsThisTurn, 1);
        if (pick(0, 3) == 0)
            sendRandomInput();
    }

    void checkAtRest()
    {
        const GameState& state = m_game.state();
        EXPECT_EQ(state.tableEmpty(), state.RollNo == 1);
        for (int slot = 1; slot <= SlotCount; ++slot) {
            EXPECT_EQ(state.Dice[slot] != 0, state.RollNo > 1);
            EXPECT_TRUE(!state.RollMark[slot] || state.RollNo == 2 || state.RollNo == 3);
        }
        EXPECT_TRUE(state.RollNo == 1 || state.FaceCount == AnalyzeDice(state.Dice));
        checkTotals(state.Score);
    }

    static void checkTotals(const ScoreRows& score)
    {
        int upper = 0;
        bool upperFull = true;
        int lower = 0;
        for (int row = 1; row <= 20; ++row) {
            if (row == Row::Sum || row == Row::Bonus || score[row] == EmptyRow) {
                upperFull = upperFull && !(row <= 6 && score[row] == EmptyRow);
                continue;
            }
            (row <= 6 ? upper : lower) += score[row];
        }
        EXPECT_EQ(score[Row::Bonus] != EmptyRow, upperFull);
        const int bonus = score[Row::Bonus] == EmptyRow ? 0 : score[Row::Bonus];
        const int sum = score[Row::Sum] == EmptyRow ? 0 : score[Row::Sum];
        EXPECT_EQ(sum, upper);
        EXPECT_EQ(score[Row::Total] == EmptyRow ? 0 : score[Row::Total], upper + bonus + lower);
    }

    std::mt19937 m_random;
    RandomFaces m_faces { m_random };
    RecordingHost m_host;
    Game m_game { m_host, m_faces };
    int m_rollsThisTurn = 0;
    int m_bookingsThisTurn = 0;
};

TEST(RandomWaitingInput, keepsEveryInvariant)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomPlay(seed).play(400);
        if (HasFailure())
            break;
    }
}

}
}
