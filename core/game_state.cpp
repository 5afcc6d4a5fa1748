/*
 * Tells whether every slot holds face 0 and counts the marked slots, both skipping the unused
 * element 0, and builds a sheet with every row empty.
 */
#include "game_state.h"

#include <algorithm>

namespace tumblekast {

bool GameState::tableEmpty() const
{
    return std::all_of(Dice.begin() + 1, Dice.end(), [](uint8_t face) { return face == 0; });
}

int GameState::markCount() const
{
    return static_cast<int>(std::count(RollMark.begin() + 1, RollMark.end(), true));
}

ScoreRows GameState::emptyScores()
{
    ScoreRows rows;
    rows.fill(EmptyRow);
    return rows;
}

}
