#pragma once

#include "game.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tumblekast::test {

using Calls = std::vector<std::string>;

// A started game on a recording host whose dice come from a script.
class GameFixture : public testing::Test {
protected:
    GameFixture() { game.Start(); }

    // Rolls with the given faces for the dice about to be rolled, then forgets
    // the calls so that a test sees only what it does next.
    void rollWith(std::initializer_list<int> newFaces)
    {
        faces.push(newFaces);
        game.BtnRollClick();
        host.clear();
    }

    void mark(std::initializer_list<int> slots)
    {
        for (const int slot : slots)
            game.SelectDice(slot);
        host.clear();
    }

    std::string dice() const
    {
        std::string text;
        for (int slot = 1; slot <= SlotCount; ++slot)
            text += std::to_string(game.state().Dice[slot]) + (game.state().RollMark[slot] ? "*" : "");
        return text;
    }

    RecordingHost host;
    ScriptedFaces faces;
    Game game { host, faces };
};

}
