#pragma once

#include "game_input.h"
#include "game_state.h"
#include "task.h"

#include <optional>
#include <string_view>

namespace tumblekast {

enum class RollPlate {
    Peach,      // a roll is left: the plate shows through the roll picture
    ButtonFace, // no roll left: the plate blends with the window
};

// Everything the game asks of the world around it. The main window implements
// it for real; the tests implement it as a recorder. A call that returns a
// task has ended when the task has: the game awaits each animation, waited
// sound and delivery of waiting input before it goes on. The other calls are
// done when they return.
class GameHost {
public:
    virtual ~GameHost() = default;

    // The dice table.
    virtual void PaintTable() = 0;
    virtual Task<> RollInDie(int slot, int face) = 0;
    virtual Task<> DropDie(int slot, int face) = 0;
    virtual Task<> SlideDie(int fromSlot, int toSlot, int face) = 0;
    virtual Task<> MarkDie(int slot, int face) = 0;
    virtual Task<> UnmarkDie(int slot, int face) = 0;
    virtual void RedrawDice(const DiceRow& dice, const MarkRow& marks) = 0;

    // Sound: with `wait` the task ends when the sound has ended, otherwise
    // as soon as it has started.
    virtual Task<> PlayWave(std::string_view name, bool wait) = 0;

    // The option check marks the game itself reads.
    virtual bool SortDiceAutomatically() const = 0;

    // The information box, and the confirmation box answered Yes (true) or
    // not (No, Escape or the close box: false).
    virtual void ShowInformation(std::string_view text) = 0;
    virtual bool Confirm(std::string_view text) = 0;

    // The roll button, its plate, and the category buttons.
    virtual void SetRollButton(std::string_view caption, bool enabled, RollPlate plate) = 0;
    virtual void DisableCategory(int row) = 0;

    // The score sheet, first player's column. Row 21, the Total, is bold.
    virtual void WriteEarlyMark(int row, int mark) = 0;
    virtual void WriteScore(int row, int value) = 0;

    // The player's input. At a let-in point the input that waited is handed
    // on in its order, and the task ends once every menu and box it opened
    // has closed. Unless actions are held there, it ends early with the first action
    // of the game's that input asked for, to be run there; nothing when no
    // input waits.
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
