#pragma once

#include "game_host.h"

namespace tumblekast {
class TMainForm;
}

namespace tumblekast::test {

class ModelRecorder;

// The game's host as the session hears it: every call the game makes goes
// on to the window, and the session's recorder hears the ones that tell
// where the game's actions begin, let input in, open boxes and end.
class ListeningHost final : public GameHost {
public:
    ListeningHost(GameHost& window, ModelRecorder& recorder);

    void PaintTable() override;
    Task<> RollInDie(int slot, int face) override;
    Task<> DropDie(int slot, int face) override;
    Task<> SlideDie(int fromSlot, int toSlot, int face) override;
    Task<> MarkDie(int slot, int face) override;
    Task<> UnmarkDie(int slot, int face) override;
    void RedrawDice(const DiceRow& dice, const MarkRow& marks) override;
    Task<> PlayWave(std::string_view name, bool wait) override;
    bool SortDiceAutomatically() const override;
    void ShowInformation(std::string_view text) override;
    bool Confirm(std::string_view text) override;
    void SetRollButton(std::string_view caption, bool enabled, RollPlate plate) override;
    void DisableCategory(int row) override;
    void WriteEarlyMark(int row, int mark) override;
    void WriteScore(int row, int value) override;
    Task<std::optional<GameInput>> LetInputIn(LetIn how) override;
    void HoldInput(GameInput input) override;
    void ActionFinished() override;
    void OperationsDone() override;

private:
    GameHost& m_window;
    ModelRecorder& m_recorder;
};

// The window's game started afresh over another host than the window.
class GameHostSeam {
public:
    static void putBetween(TMainForm& form, GameHost& host);
};

}
