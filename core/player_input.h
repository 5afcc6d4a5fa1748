#pragma once

#include "task.h"

namespace tumblekast {

// The player's input as the game takes it in: input that arrived while an
// operation ran waits outside the game until the game lets it in.
class PlayerInput {
public:
    virtual ~PlayerInput() = default;

    // Delivers the piece of input that has waited longest, and waits for
    // whatever it opened (a menu) to close. False when no input waited.
    virtual Task<bool> HandleNextWaitingInput() = 0;
    // One piece of the player's input has been handled to its end, refused
    // or not: whoever tells the player what happened may do so now.
    virtual void ActionFinished() = 0;
    // No operation runs any more: input that waited meanwhile may go on.
    virtual void OperationsDone() = 0;
};

}
