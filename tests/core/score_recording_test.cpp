/*
 * Checks recordScore, which books a value into one row of a ScoreRows sheet and returns a
 * ScoreWrites telling what it wrote: early mark, sum, bonus, total and whether the game is over.
 * Each test starts from a sheet of EmptyRow rows, books through recordScore alone and checks both
 * the returned writes and the sheet.
 */
#include "score_recording.h"

#include <gtest/gtest.h>

namespace tumblekast {
namespace {

// Every row starts as EmptyRow, the unplayed state that the tests compare Sum and Bonus against.
ScoreRows emptySheet()
{
    ScoreRows rows;
    rows.fill(EmptyRow);
    return rows;
}

struct EarlyPlacementCase {
    const char* name;
    int row;
    int value;
    int rollNo;
    std::optional<int> mark;
    int stored;
};

// The stored value is the value plus the early mark. For example, 16 in row 10 after roll 2 gets
// mark 10 and stores 26, after roll 3 it gets mark 5 and stores 21, and at rollNo 4 it gets no
// mark. A zero, or an upper row such as 4, gets no mark either.
const EarlyPlacementCase EarlyPlacementCases[] = {
    { "lower row after the first roll", 10, 16, 2, 10, 26 },
    { "lower row after the second roll", 10, 16, 3, 5, 21 },
    { "lower row after the third roll", 10, 16, 4, std::nullopt, 16 },
    { "scratch after the first roll", 10, 0, 2, std::nullopt, 0 },
    { "upper row after the first roll", 4, 16, 2, std::nullopt, 16 },
    { "Yatzy of sixes after the first roll", 20, 86, 2, 10, 96 },
};

TEST(RecordScore, earlyPlacementBonusOnlyForLowerRowsWithPoints)
{
    for (const EarlyPlacementCase& c : EarlyPlacementCases) {
        SCOPED_TRACE(c.name);
        ScoreRows score = emptySheet();
        const ScoreWrites writes = recordScore(score, c.row, c.value, c.rollNo);
        EXPECT_EQ(writes.earlyMark, c.mark);
        EXPECT_EQ(score[c.row], c.stored);
        EXPECT_EQ(writes.total, c.stored);
        EXPECT_EQ(score[Row::Total], c.stored);
    }
}

TEST(RecordScore, firstLowerBookingWritesTotalButNoSum)
{
    ScoreRows score = emptySheet();
    const ScoreWrites writes = recordScore(score, 15, 21, 4);
    EXPECT_FALSE(writes.sum);
    EXPECT_FALSE(writes.bonus);
    EXPECT_EQ(writes.total, 21);
    EXPECT_EQ(score[Row::Sum], EmptyRow);
}

// Books the six upper rows in order and returns what the sixth booking wrote.
ScoreWrites bookUpperRows(ScoreRows& score, const std::array<int, 6>& values)
{
    ScoreWrites writes;
    for (int row = 1; row <= 6; ++row) {
        writes = recordScore(score, row, values[row - 1], 2);
        if (row < 6) {
            EXPECT_FALSE(writes.bonus) << "the bonus waited for row " << row;
        }
        // Sum is reported at every upper booking and must equal the sheet's Sum row, including
        // while rows are still open.
        EXPECT_EQ(writes.sum, score[Row::Sum]);
    }
    return writes;
}

TEST(RecordScore, bonusIsDecidedAtTheSixthUpperBooking)
{
    struct Case {
        std::array<int, 6> values;
        int bonus;
    };
    // An upper sum of 84 earns 50, while 83, one point less, earns nothing, and neither does 36
    // from a single row.
    for (const Case& c : { Case { { 4, 8, 12, 16, 20, 24 }, 50 }, Case { { 3, 8, 12, 16, 20, 24 }, 0 },
             Case { { 0, 0, 0, 0, 0, 36 }, 0 } }) {
        ScoreRows score = emptySheet();
        const ScoreWrites sixth = bookUpperRows(score, c.values);
        EXPECT_EQ(sixth.bonus, c.bonus);
        EXPECT_EQ(score[Row::Bonus], c.bonus);
        EXPECT_EQ(score[Row::Total], score[Row::Sum] + c.bonus);
    }
}

TEST(RecordScore, totalAddsSumBonusAndLowerRowsWithTheirEarlyBonus)
{
    ScoreRows score = emptySheet();
    recordScore(score, 10, 16, 2); // 26
    recordScore(score, 19, 20, 4); // 20
    bookUpperRows(score, { 4, 8, 12, 16, 20, 24 }); // 84 + 50
    EXPECT_EQ(score[Row::Total], 26 + 20 + 84 + 50);
}

TEST(RecordScore, gameIsOverOnlyWhenAllEighteenCategoriesAreBooked)
{
    ScoreRows score = emptySheet();
    int booked = 0;
    // Rows 1 to 20 without Sum and Bonus are the eighteen categories, and gameOver must turn true
    // only with the eighteenth booking.
    for (int row = 1; row <= 20; ++row) {
        if (row == Row::Sum || row == Row::Bonus)
            continue;
        const ScoreWrites writes = recordScore(score, row, 1, 4);
        EXPECT_EQ(writes.gameOver, ++booked == 18) << "row " << row;
    }
}

}
}
