#pragma once

#include "face_source.h"
#include "game_host.h"
#include "game_input.h"
#include "game_state.h"

#include <string_view>

namespace tumblekast {

// RollNo once the turn's three rolls are used.
constexpr int NoRollLeft = 4;

// What the roll button shows while RollNo is `rollNo` (1 to NoRollLeft).
struct RollButtonLook {
    std::string_view caption;
    bool enabled;
    RollPlate plate;
};
const RollButtonLook& rollButtonLook(int rollNo);

// The turn cycle, the bookings and the end of the game.
//
// The public operations are the player's input. An operation pauses while it
// animates, plays a waited sound or lets waiting input be delivered, and the
// host's event loop resumes it. A roll, a sort and an inversion begin by
// letting waiting input in, before they look at the game: that input is
// handled there and then, and the operation goes on from the state it leaves.
// Input that arrives at any other moment would meet a half-done operation (new
// dice not yet counted, a turn half ended), so the host keeps it in arrival
// order and lets it in as soon as the operation has finished. Every action
// thus sees a finished state: a turn has at most three rolls, books exactly
// one category, and no empty slot is ever counted.
class Game {
public:
    Game(GameHost& host, FaceSource& faces);

    // Sets up a fresh game and paints the empty table.
    void Start();

    void BtnRollClick();
    void SelectDice(int slot);
    void BtnInvertClick();
    void BtnSortClick();
    // A click on the category button of score row `row` (1..6, 9..20).
    void CategoryClick(int row);

    const GameState& state() const { return m_state; }
    // True from the start of an operation until it and the input that waited
    // for it have run to their end.
    bool busy() const { return m_busy; }

private:
    using Action = GameInput::Action;

    void accept(GameInput input);
    Task<> runWithWaitingInput(GameInput first);
    Task<> run(GameInput input);
    Task<> letWaitingInputIn();

    Task<> roll();
    Task<> toggleMark(int slot);
    Task<> invertMarks();
    void sortDice();
    Task<> book(int row);

    Task<> RemoveDice();
    Task<> EnableRoll();
    Task<bool> CheckScore();
    Task<> SetScore(int row, int value);
    void showRollButton();

    GameHost& m_host;
    FaceSource& m_faces;
    GameState m_state;
    bool m_busy = false;
    // The operation under way, with the input that waited for it; kept once
    // done until the next one replaces it.
    Task<> m_running;
};

}
