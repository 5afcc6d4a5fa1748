/*
 * Drives a Game through GameFixture, whose recording host logs each call the game hands out as
 * text and whose scripted faces decide every rolled die. Tests push faces, press buttons or select
 * slots, then compare the logged calls, the dice() string (a face per slot, with a star after a
 * marked one) and the state's RollNo and FaceCount.
 */
#include "game_fixture.h"

namespace tumblekast::test {
namespace {

class TurnCycle : public GameFixture { };

TEST_F(TurnCycle, startPaintsTheEmptyTable)
{
    // The fixture has already started the game, so the only call is the paint, with all six slots
    // at 0 and RollNo 1.
    EXPECT_EQ(host.calls, Calls { "PaintTable" });
    EXPECT_EQ(dice(), "000000");
    EXPECT_EQ(game.state().RollNo, 1);
}

TEST_F(TurnCycle, firstRollShakesAndRollsInSixDice)
{
    host.clear();
    faces.push({ 3, 4, 5, 6, 1, 2 });
    game.BtnRollClick();
    EXPECT_EQ(host.calls,
        (Calls { "LetInputIn", "PlayWave(Shake_6,wait)", "PlayWave(Roll_6)", "RollInDie(1,3)",
            "RollInDie(2,4)", "RollInDie(3,5)", "RollInDie(4,6)", "RollInDie(5,1)", "RollInDie(6,2)",
            "RollButton(&Roll (2nd),enabled,peach)" }));
    EXPECT_EQ(dice(), "345612");
    // FaceCount is indexed by face with index 0 unused, so faces 3, 4, 5, 6, 1 and 2 count one of
    // each.
    EXPECT_EQ(game.state().FaceCount, (FaceCounts { 0, 1, 1, 1, 1, 1, 1 }));
}

TEST_F(TurnCycle, reRollDropsTheMarkedDieSlidesTheRestAndRollsIntoTheLastSlot)
{
    rollWith({ 3, 4, 5, 6, 1, 2 });
    mark({ 2 });
    faces.push({ 6 });
    game.BtnRollClick();
    // Marked slot 2 (face 4) drops, slots 3 to 6 each slide one slot left keeping their faces, and
    // the single new die rolls into slot 6, so 345612 becomes 356126.
    EXPECT_EQ(host.calls,
        (Calls { "LetInputIn", "DropDie(2,4)", "SlideDie(3,2,5)", "SlideDie(4,3,6)", "SlideDie(5,4,1)",
            "SlideDie(6,5,2)", "PlayWave(Shake_1,wait)", "PlayWave(Roll_1)", "RollInDie(6,6)",
            "RollButton(&Roll (3rd),enabled,peach)" }));
    EXPECT_EQ(dice(), "356126");
    EXPECT_EQ(game.state().FaceCount, (FaceCounts { 0, 1, 1, 1, 0, 1, 2 }));
}

TEST_F(TurnCycle, keptDiceCloseUpInTheirOrderWhenSeveralLeave)
{
    rollWith({ 1, 2, 3, 4, 5, 6 });
    mark({ 1, 3, 5 });
    faces.push({ 6, 6, 6 });
    game.BtnRollClick();
    // Marked slots drop in slot order, the kept dice 2, 4 and 6 slide to slots 1 to 3, and three
    // new dice fill slots 4 to 6.
    EXPECT_EQ(host.callsStartingWith("DropDie"), (Calls { "DropDie(1,1)", "DropDie(3,3)", "DropDie(5,5)" }));
    EXPECT_EQ(host.callsStartingWith("SlideDie"), (Calls { "SlideDie(2,1,2)", "SlideDie(4,2,4)", "SlideDie(6,3,6)" }));
    EXPECT_EQ(host.callsStartingWith("PlayWave"), (Calls { "PlayWave(Shake_3,wait)", "PlayWave(Roll_3)" }));
    EXPECT_EQ(dice(), "246666");
}

TEST_F(TurnCycle, allSixMarkedRerollsAllSix)
{
    rollWith({ 1, 2, 3, 4, 5, 6 });
    mark({ 1, 2, 3, 4, 5, 6 });
    faces.push({ 2, 2, 2, 2, 2, 2 });
    game.BtnRollClick();
    EXPECT_EQ(host.callsStartingWith("DropDie").size(), 6u);
    EXPECT_TRUE(host.callsStartingWith("SlideDie").empty());
    EXPECT_EQ(host.callsStartingWith("PlayWave"), (Calls { "PlayWave(Shake_6,wait)", "PlayWave(Roll_6)" }));
    EXPECT_EQ(dice(), "222222");
}

TEST_F(TurnCycle, rollWithoutMarksAfterTheFirstAsksWhichDice)
{
    rollWith({ 1, 2, 3, 4, 5, 6 });
    game.BtnRollClick();
    // With nothing marked on roll 2 the game only informs, so no die moves and RollNo stays at 2.
    EXPECT_EQ(host.calls, (Calls { "LetInputIn", "Information(Please select which dice to roll.)" }));
    EXPECT_EQ(dice(), "123456");
    EXPECT_EQ(game.state().RollNo, 2);
}

TEST_F(TurnCycle, afterTheThirdRollNothingCanBeMarkedOrRolled)
{
    rollWith({ 1, 2, 3, 4, 5, 6 });
    mark({ 1 });
    rollWith({ 1 });
    mark({ 1 });
    faces.push({ 1 });
    game.BtnRollClick();
    EXPECT_EQ(host.calls.back(), "RollButton(Place score,disabled,buttonface)");
    EXPECT_EQ(game.state().RollNo, 4);
    EXPECT_EQ(game.state().markCount(), 0);

    host.clear();
    game.SelectDice(3);
    game.BtnRollClick();
    EXPECT_EQ(host.calls,
        (Calls { "PlayWave(Baah)", "LetInputIn", "Information(Please select which dice to roll.)" }));
    EXPECT_EQ(game.state().RollNo, 4);
}

TEST_F(TurnCycle, selectingToggles)
{
    rollWith({ 1, 2, 3, 4, 5, 6 });
    game.SelectDice(4);
    game.SelectDice(4);
    EXPECT_EQ(host.calls, (Calls { "PlayWave(Click)", "MarkDie(4,4)", "PlayWave(Click)", "UnmarkDie(4,4)" }));
    EXPECT_EQ(dice(), "123456");
}

TEST_F(TurnCycle, slotsOffTheTableAreNoDice)
{
    rollWith({ 1, 2, 3, 4, 5, 6 });
    for (const int slot : { 0, 7, -1, 255 })
        game.SelectDice(slot);
    EXPECT_EQ(host.calls, Calls {});
    EXPECT_EQ(dice(), "123456");
}

TEST_F(TurnCycle, refusalsOnTheEmptyTable)
{
    host.clear();
    game.SelectDice(1);
    game.BtnInvertClick();
    game.BtnSortClick();
    // On the empty table a select plays Baah once, invert plays it for each of the six slots, and
    // sort still redraws the six zeros.
    EXPECT_EQ(host.calls,
        (Calls { "PlayWave(Baah)", "LetInputIn", "PlayWave(Baah)", "PlayWave(Baah)", "PlayWave(Baah)",
            "PlayWave(Baah)", "PlayWave(Baah)", "PlayWave(Baah)", "LetInputIn", "RedrawDice(000000)" }));
    EXPECT_EQ(dice(), "000000");
}

TEST_F(TurnCycle, invertFlipsEveryMark)
{
    rollWith({ 1, 2, 3, 4, 5, 6 });
    mark({ 2, 5 });
    game.BtnInvertClick();
    EXPECT_EQ(dice(), "1*23*4*56*");
    EXPECT_EQ(host.callsStartingWith("PlayWave"), Calls(6, "PlayWave(Click)"));
    EXPECT_EQ(host.callsStartingWith("UnmarkDie"), (Calls { "UnmarkDie(2,2)", "UnmarkDie(5,5)" }));
}

TEST_F(TurnCycle, sortIsStableAndMarksTravelWithTheirDice)
{
    rollWith({ 5, 2, 5, 1, 2, 6 });
    mark({ 1, 5 });
    game.BtnSortClick();
    // The sort is stable: 5*,2,5,1,2*,6 becomes 1,2,2*,5*,5,6, so the marked 2 from slot 5 stays
    // behind slot 2's 2 and the marked 5 from slot 1 stays ahead of slot 3's.
    EXPECT_EQ(host.calls, (Calls { "LetInputIn", "RedrawDice(122*5*56)" }));
    EXPECT_EQ(dice(), "122*5*56");
}

TEST_F(TurnCycle, autoSortSortsBeforeTheFacesAreCounted)
{
    host.autoSort = true;
    host.clear();
    faces.push({ 6, 5, 4, 3, 2, 1 });
    game.BtnRollClick();
    const Calls tail(host.calls.end() - 3, host.calls.end());
    // The dice arrive as 654321 but are redrawn as 123456 before the button changes, and FaceCount
    // matches the sorted dice.
    EXPECT_EQ(tail, (Calls { "LetInputIn(hold)", "RedrawDice(123456)", "RollButton(&Roll (2nd),enabled,peach)" }));
    EXPECT_EQ(dice(), "123456");
    EXPECT_EQ(game.state().FaceCount, (FaceCounts { 0, 1, 1, 1, 1, 1, 1 }));
}

}
}
