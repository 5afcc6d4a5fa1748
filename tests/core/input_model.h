#pragma once

#include "game_input.h"
#include "input_owner.h"

#include <random>
#include <string>
#include <variant>
#include <vector>

namespace tumblekast::test {

// The rules of the player's input, stated once for the tests: a model that,
// given what the player does and when the game's operations move on, says
// which action runs when and nested in what, and where every other piece of
// input goes.
//
// The model is the game's world as the design describes it: one queue of
// window messages and loops that take from it. An operation stops the loop
// while it animates; a let-in point handles every waiting message there and
// then; a menu and a box are loops of their own, which take the messages
// behind the one that opened them. The input owner reaches the same answers
// with no loops of its own, so the two are compared.
namespace model {

// A piece of the player's input, with what it does wherever it lands.
struct Input {
    enum class AtWindow { Action, OpenMenu, OpenBox, Nothing };
    // A key's effect in an open menu; a click there only closes it.
    enum class InMenu { Move, Close, ChooseABoxCommand };

    int id = 0;
    InputKind kind = InputKind::Key;
    AtWindow atWindow = AtWindow::Nothing;
    GameInput action;
    InMenu inMenu = InMenu::Move;
    // A key's effect in an open box.
    bool closesTheBox = false;
};

// The animation or sound the game waits for ends.
struct Tick { };

using Event = std::variant<Input, Tick>;
using Script = std::vector<Event>;

// The steps of an operation of the game, as the model's game runs them.
enum class Step { LetInRunning, LetInHolding, Pause };
const std::vector<Step>& stepsOf(GameInput::Action action);

// What happened, one line each: "#3 window", "#3 menu", "#3 box",
// "run Roll(0) at depth 1", "end Roll(0)", "menu opens", "box closes"...
using Log = std::vector<std::string>;

Log expectedLog(const Script& script);

Script randomScript(std::mt19937& random, int events);
std::string describe(const Script& script);
std::string describe(const GameInput& action);

}

}
