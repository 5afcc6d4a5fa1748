#pragma once

#include "game_state.h"
#include "task.h"

namespace tumblekast {

// The dice table as the game moves the dice on it. Each animation's task ends
// when the die has arrived; the game awaits it before it goes on.
class TableAnimations {
public:
    virtual ~TableAnimations() = default;

    virtual void PaintTable() = 0;
    virtual Task<> RollInDie(int slot, int face) = 0;
    virtual Task<> DropDie(int slot, int face) = 0;
    virtual Task<> SlideDie(int fromSlot, int toSlot, int face) = 0;
    virtual Task<> MarkDie(int slot, int face) = 0;
    virtual Task<> UnmarkDie(int slot, int face) = 0;
    virtual void RedrawDice(const DiceRow& dice, const MarkRow& marks) = 0;
};

}
