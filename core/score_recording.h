#pragma once

#include "game_state.h"

#include <optional>

namespace tumblekast {

// What one booking changed on the sheet, in the order the sheet writes it.
struct ScoreWrites {
    std::optional<int> earlyMark;
    std::optional<int> sum;
    std::optional<int> bonus;
    int total = 0;
    bool gameOver = false;
};

// Books `value` into category row `row` after the roll that left `rollNo`,
// adding the early-placement bonus and bringing Sum, Bonus and Total up to date.
ScoreWrites recordScore(ScoreRows& score, int row, int value, int rollNo);

}
