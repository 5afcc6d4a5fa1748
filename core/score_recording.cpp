/*
 * Books one category into the score sheet and brings the derived rows up to date. Booking an upper
 * row refreshes Sum, and once all six upper rows are filled it settles Bonus, just once. Every
 * booking refreshes Total and reports whether any row is still empty.
 */
#include "score_recording.h"

#include <algorithm>
#include <numeric>

namespace tumblekast {

namespace {

constexpr int BonusThreshold = 84;
constexpr int BonusValue = 50;

int sumOfFilled(const ScoreRows& score, int first, int last)
{
    return std::accumulate(score.begin() + first, score.begin() + last + 1, 0,
        [](int sum, int32_t entry) { return entry == EmptyRow ? sum : sum + entry; });
}

bool anyEmpty(const ScoreRows& score, int first, int last)
{
    return std::find(score.begin() + first, score.begin() + last + 1, EmptyRow) != score.begin() + last + 1;
}

// Lower rows booked early earn 10 after the first roll and 5 after the second;
// a scratch never does.
std::optional<int> earlyPlacementBonus(int row, int value, int rollNo)
{
    if (row <= Row::UpperLast || value <= 0)
        return std::nullopt;
    if (rollNo == 2)
        return 10;
    if (rollNo == 3)
        return 5;
    return std::nullopt;
}

}

ScoreWrites recordScore(ScoreRows& score, int row, int value, int rollNo)
{
    ScoreWrites writes;
    writes.earlyMark = earlyPlacementBonus(row, value, rollNo);
    // For example, 25 booked in row 17 with rollNo 2 stores 35 and reports an early mark of 10.
    score[row] = value + writes.earlyMark.value_or(0);

    if (row >= Row::UpperFirst && row <= Row::UpperLast) {
        score[Row::Sum] = sumOfFilled(score, Row::UpperFirst, Row::UpperLast);
        writes.sum = score[Row::Sum];
        if (score[Row::Bonus] == EmptyRow && !anyEmpty(score, Row::UpperFirst, Row::UpperLast)) {
            // For example, upper rows adding up to 84 earn 50, while 83 earns 0. Bonus is no
            // longer empty afterwards, so it is never rewritten.
            score[Row::Bonus] = score[Row::Sum] >= BonusThreshold ? BonusValue : 0;
            writes.bonus = score[Row::Bonus];
        }
    }

    // Rows 1 to 6 reach Total only through Sum, and empty rows count as zero.
    score[Row::Total] = sumOfFilled(score, Row::Sum, Row::Total - 1);
    writes.total = score[Row::Total];
    writes.gameOver = !anyEmpty(score, 1, Row::Total - 1);
    return writes;
}

}
