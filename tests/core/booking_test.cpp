/*
 * Drives the game through GameFixture, clicking category rows after set rolls and comparing the
 * recorded host calls and the score sheet. A booking writes the row, any early mark, the upper sum
 * and bonus, and the total, then starts the next turn with the NextTurn calls. Scratches ask first
 * unless the row is chance, and the final booking ends the game instead of starting a turn.
 */
#include "game_fixture.h"

namespace tumblekast::test {
namespace {

// These are the exact calls that close a booking by starting the next turn, ending with the roll
// button offering the first roll.
const Calls NextTurn { "LetInputIn(hold)", "DropDie(1,1)", "DropDie(2,2)", "DropDie(3,3)", "DropDie(4,4)",
    "DropDie(5,5)", "DropDie(6,5)", "RollButton(&Roll (1st),enabled,peach)" };

// first is taken by value, so the caller's list stays as it was.
Calls concat(Calls first, const Calls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class Booking : public GameFixture { };

TEST_F(Booking, beforeTheFirstRollOnlyBleats)
{
    host.clear();
    // With no roll yet this turn, a click on row 19 only plays the bleat and leaves the row
    // unbooked.
    game.CategoryClick(19);
    EXPECT_EQ(host.calls, Calls { "PlayWave(Baah)" });
    EXPECT_EQ(game.state().Score[19], EmptyRow);
}

// Only the category buttons book; a row without one, or off the sheet, is
// no booking whoever asks for it.
TEST_F(Booking, rowsWithoutACategoryBookNothing)
{
    rollWith({ 1, 2, 3, 4, 5, 5 });
    for (const int row : { 0, Row::Sum, Row::Bonus, Row::Total, 22, -1 })
        game.CategoryClick(row);
    EXPECT_EQ(host.calls, Calls {});
    EXPECT_EQ(dice(), "123455");
}

TEST_F(Booking, earlyBookingWritesMarkValueTotalAndStartsTheNextTurn)
{
    rollWith({ 1, 2, 3, 4, 5, 5 });
    game.CategoryClick(9);
    // Row 9 values the highest pair, here 5 + 5 = 10. Booking after the first roll adds an early
    // mark of 10, so the stored score and the total in row 21 are 20 while row 9 is written as 10.
    EXPECT_EQ(host.calls,
        concat({ "DisableCategory(9)", "WriteEarlyMark(9,10)", "WriteScore(9,10)", "WriteScore(21,20)" }, NextTurn));
    EXPECT_EQ(game.state().Score[9], 20);
    EXPECT_EQ(dice(), "000000");
    EXPECT_EQ(game.state().RollNo, 1);
}

TEST_F(Booking, upperBookingWritesTheSumButEarnsNoEarlyBonus)
{
    rollWith({ 1, 2, 3, 4, 5, 5 });
    game.CategoryClick(5);
    // Row 5 takes the two fives for 10, and row 7, the sum, and row 21 follow with 10; an upper
    // row gets no early mark.
    EXPECT_EQ(host.calls, concat({ "DisableCategory(5)", "WriteScore(5,10)", "WriteScore(7,10)", "WriteScore(21,10)" },
                              NextTurn));
}

TEST_F(Booking, theSixthUpperBookingWritesTheBonusInItsOwnRow)
{
    // Four of each face make 84 together.
    for (int face = 1; face <= 5; ++face) {
        rollWith({ face, face, face, face, 6, 6 });
        game.CategoryClick(face);
    }
    rollWith({ 6, 6, 6, 6, 1, 2 });
    game.CategoryClick(6);
    ASSERT_GE(host.calls.size(), 5u);
    // Only the first five calls are compared: row 6 with 24, the sum 84, the bonus 50 in row 8 and
    // the total 134 = 84 + 50, which shows the upper rows earned no early marks.
    EXPECT_EQ(Calls(host.calls.begin(), host.calls.begin() + 5),
        (Calls { "DisableCategory(6)", "WriteScore(6,24)", "WriteScore(7,84)", "WriteScore(8,50)", "WriteScore(21,134)" }));
}

TEST_F(Booking, answeringNoLeavesTheCategoryOpen)
{
    rollWith({ 1, 2, 3, 4, 5, 5 });
    // The next Confirm is answered no, so nothing is booked and the dice stay.
    host.confirmAnswers = { false };
    game.CategoryClick(20);
    EXPECT_EQ(host.calls, Calls { "Confirm(You don't have a Yatzy. Scratch?)" });
    EXPECT_EQ(game.state().Score[20], EmptyRow);
    EXPECT_EQ(dice(), "123455");
}

TEST_F(Booking, scratchBooksZeroWithoutAnyEarlyMark)
{
    rollWith({ 1, 2, 3, 4, 5, 5 });
    game.CategoryClick(13);
    // 123455 holds no four of a kind, so a confirmed scratch writes 0 to row 13 and to the total,
    // with no early mark for a zero.
    EXPECT_EQ(host.calls,
        concat({ "Confirm(You don't have 4 of a kind. Scratch?)", "DisableCategory(13)", "WriteScore(13,0)",
                   "WriteScore(21,0)" },
            NextTurn));
}

TEST_F(Booking, scratchedYatzyIsDisabledOnlyAfterTheNextTurnHasBegun)
{
    rollWith({ 1, 2, 3, 4, 5, 5 });
    game.CategoryClick(20);
    // Unlike other rows, row 20 is disabled after the next turn's calls instead of before its
    // score is written.
    EXPECT_EQ(host.calls,
        concat(concat({ "Confirm(You don't have a Yatzy. Scratch?)", "WriteScore(20,0)", "WriteScore(21,0)" },
                   NextTurn),
            { "DisableCategory(20)" }));
}

TEST_F(Booking, chanceNeverAsks)
{
    rollWith({ 1, 2, 3, 4, 5, 5 });
    game.CategoryClick(19);
    EXPECT_TRUE(host.callsStartingWith("Confirm").empty());
    // Chance is the sum 1 + 2 + 3 + 4 + 5 + 5 = 20 plus the early 10.
    EXPECT_EQ(game.state().Score[19], 20 + 10);
}

TEST_F(Booking, aBookedCategoryIgnoresFurtherClicks)
{
    rollWith({ 1, 2, 3, 4, 5, 5 });
    game.CategoryClick(19);
    rollWith({ 6, 6, 6, 6, 6, 6 });
    game.CategoryClick(19);
    // The second click records no call at all, and row 19 keeps its 30.
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(game.state().Score[19], 30);
}

// The eighteen categories in sheet order, each with dice that fill it; the
// game is played through with one roll a turn.
TEST_F(Booking, aWholeGameEndsWithTheClosingBoxAndNoFurtherTurn)
{
    struct Turn {
        int row;
        std::initializer_list<int> faces;
    };
    const Turn turns[] = {
        { 1, { 1, 1, 1, 1, 2, 3 } }, { 2, { 2, 2, 2, 2, 1, 3 } }, { 3, { 3, 3, 3, 3, 1, 2 } },
        { 4, { 4, 4, 4, 4, 1, 2 } }, { 5, { 5, 5, 5, 5, 1, 2 } }, { 6, { 6, 6, 6, 6, 1, 2 } },
        { 9, { 6, 6, 1, 2, 3, 4 } }, { 10, { 6, 6, 5, 5, 1, 2 } }, { 11, { 6, 6, 5, 5, 4, 4 } },
        { 12, { 6, 6, 6, 1, 2, 3 } }, { 13, { 6, 6, 6, 6, 1, 2 } }, { 14, { 6, 6, 6, 5, 5, 5 } },
        { 15, { 6, 6, 6, 5, 5, 1 } }, { 16, { 1, 2, 3, 4, 5, 5 } }, { 17, { 2, 3, 4, 5, 6, 6 } },
        { 18, { 1, 2, 3, 4, 5, 6 } }, { 19, { 6, 6, 6, 6, 6, 5 } }, { 20, { 6, 6, 6, 6, 6, 6 } },
    };
    for (const Turn& turn : turns) {
        rollWith(turn.faces);
        game.CategoryClick(turn.row);
        EXPECT_TRUE(host.callsStartingWith("Confirm").empty()) << "row " << turn.row;
    }
    // Upper rows 4+8+12+16+20+24 = 84 earn the bonus; every lower row came
    // from the first roll and earned 10 more.
    const int lower = 12 + 22 + 30 + 18 + 24 + 33 + 28 + 15 + 20 + 30 + 35 + 86 + 12 * 10;
    EXPECT_EQ(game.state().Score[Row::Sum], 84);
    EXPECT_EQ(game.state().Score[Row::Bonus], 50);
    EXPECT_EQ(game.state().Score[Row::Total], 84 + 50 + lower);
    EXPECT_EQ(host.calls.back(), "Information(Wheeeeeeeeeeeeeeeeeeeee)");
    // No turn follows the last booking, so no die is dropped and the six sixes stay on the table.
    EXPECT_TRUE(host.callsStartingWith("DropDie").empty());
    EXPECT_EQ(dice(), "666666");

    // The turn's rolls are still there to use, but nothing can be booked.
    host.clear();
    mark({ 1 });
    rollWith({ 1 });
    for (int row = 1; row <= 20; ++row) {
        if (row != Row::Sum && row != Row::Bonus)
            game.CategoryClick(row);
    }
    EXPECT_TRUE(host.calls.empty());
    // RollNo reads 1 before a turn's first roll, so 3 shows both rolls of the final turn were
    // taken even though nothing could be booked.
    EXPECT_EQ(game.state().RollNo, 3);
}

}
}
