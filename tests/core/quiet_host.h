#pragma once

#include "game_host.h"

namespace tumblekast::test {

// A world around the game that answers every call at once and shows nothing,
// with every question answered Yes: a test overrides what it listens to.
class QuietHost : public GameHost {
public:
    // The dice table.
    void PaintTable() override { }
    Task<> RollInDie(int, int) override { return done(); }
    Task<> DropDie(int, int) override { return done(); }
    Task<> SlideDie(int, int, int) override { return done(); }
    Task<> MarkDie(int, int) override { return done(); }
    Task<> UnmarkDie(int, int) override { return done(); }
    void RedrawDice(const DiceRow&, const MarkRow&) override { }
    // Sound, the option the game reads, and the boxes.
    Task<> PlayWave(std::string_view, bool) override { return done(); }
    bool SortDiceAutomatically() const override { return false; }
    void ShowInformation(std::string_view) override { }
    bool Confirm(std::string_view) override { return true; }
    // The sheet and its buttons.
    void SetRollButton(std::string_view, bool, RollPlate) override { }
    void DisableCategory(int) override { }
    void WriteEarlyMark(int, int) override { }
    void WriteScore(int, int) override { }
    // The player's input.
    Task<std::optional<GameInput>> LetInputIn(LetIn) override;
    void HoldInput(GameInput) override { }
    void ActionFinished() override { }
    void OperationsDone() override { }

protected:
    // A task that has nothing to wait for.
    static Task<> done();
};

}
