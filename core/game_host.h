#pragma once

#include "game_boxes.h"
#include "game_sound.h"
#include "player_input.h"
#include "sheet_and_buttons.h"
#include "table_animations.h"

namespace tumblekast {

// Everything the game asks of the world around it, one role at a time: the
// dice table's animations, the sounds, the boxes, the sheet and its buttons,
// and the player's input. The main window plays every role for real; the
// tests play them as a recorder. A call that returns a task has ended when
// the task has: the game awaits each animation, waited sound and delivery of
// waiting input before it goes on. The other calls are done when they return.
class GameHost : public TableAnimations,
                 public GameSound,
                 public GameBoxes,
                 public SheetAndButtons,
                 public PlayerInput {
public:
    // The option check mark the game itself reads.
    virtual bool SortDiceAutomatically() const = 0;
};

}
