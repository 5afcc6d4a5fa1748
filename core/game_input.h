#pragma once

namespace tumblekast {

// A piece of the player's input as the game takes it: one of its public
// operations, with the slot or score row it names.
struct GameInput {
    enum class Action { Roll, Select, Invert, Sort, Book };
    Action action = Action::Roll;
    int argument = 0;

    friend bool operator==(const GameInput&, const GameInput&) = default;
};

// What becomes of the game's actions that the input handed on at a let-in
// point asks for.
enum class LetIn {
    // They run there, nested in the operation, which goes on from the state
    // they leave.
    RunActions,
    // They wait in their place for the operation's end: the operation is
    // half done (new faces not yet counted, a turn half ended), and only the
    // window's menus and boxes may run there.
    HoldActions,
    // The operation has ended: they run there, as the operation's own
    // waiting input.
    AfterTheOperation,
};

}
