#pragma once

#include "game_input.h"
#include "task.h"

#include <optional>

namespace tumblekast {

// The player's input as the game takes it in: input that arrived while an
// operation ran waits outside the game until the game lets it in.
class PlayerInput {
public:
    virtual ~PlayerInput() = default;

    // At a let-in point the input that waited is handed on in its order, and
    // the task ends once every menu and box it opened has closed. Unless
    // actions are held there, it ends early with the first action of the
    // game's that input asked for, to be run there; nothing when no input
    // waits.
    virtual Task<std::optional<GameInput>> LetInputIn(LetIn how) = 0;
    // The game was asked for `input` while an operation runs: it waits in its
    // place, to be let in later.
    virtual void HoldInput(GameInput input) = 0;
    // One piece of the player's input has been handled to its end, refused
    // or not: whoever tells the player what happened may do so now.
    virtual void ActionFinished() = 0;
    // No operation runs any more: input that waited meanwhile may go on.
    virtual void OperationsDone() = 0;
};

}
