#pragma once

#include "game_input.h"
#include "input_owner.h"

#include <optional>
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

// The steps of an action of the game: a let-in point where the actions asked
// for run or wait, a pause that a Tick ends, a box the game opens and waits
// for.
enum class Step { LetInRunning, LetInHolding, Pause, Box };
// The steps of each action as the model's own game takes them.
const std::vector<Step>& stepsOf(GameInput::Action action);

// A piece of the player's input, with what it does wherever it lands.
struct Input {
    enum class AtWindow { Action, OpenMenu, OpenBox, Nothing };
    // Its effect in an open menu.
    enum class InMenu { Move, Close, ChooseABoxCommand };

    int id = 0;
    InputKind kind = InputKind::Key;
    AtWindow atWindow = AtWindow::Nothing;
    GameInput action;
    InMenu inMenu = InMenu::Move;
    // A key's effect in an open box.
    bool closesTheBox = false;
    // The steps its action takes, where a real game was seen to take them;
    // otherwise those of `stepsOf`.
    std::optional<std::vector<Step>> steps;
};

// The animation or sound the game waits for ends.
struct Tick { };

using Event = std::variant<Input, Tick>;
using Script = std::vector<Event>;

// What happened, one line each: "#3 window", "#3 menu", "#3 box",
// "run #3 at depth 1" (the action input #3 asked for), "end #3",
// "menu opens", "box closes"...
using Log = std::vector<std::string>;

Log expectedLog(const Script& script);

Script randomScript(std::mt19937& random, int events);
std::string describe(const Script& script);
std::string describe(const GameInput& action);

}

}
