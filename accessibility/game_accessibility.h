#pragma once

#include "accessibility_focus.h"
#include "dice_table.h"
#include "game_state.h"

#include <QObject>

#include <array>
#include <optional>

class QAbstractButton;

namespace tumblekast {

class Game;
class ScoreSheet;

// What a screen reader meets in the game window and what it hears: the dice,
// the scores and the buttons by name, and, once each piece of the player's
// input has been handled, what it did. Everything it reports it reads from
// the game's state.
//
// There is one, made before any widget, since a widget's accessible
// interface, once asked for, is kept; it refuses to be made later.
class GameAccessibility final : public QObject {
public:
    GameAccessibility();
    ~GameAccessibility() override;
    GameAccessibility(const GameAccessibility&) = delete;
    GameAccessibility& operator=(const GameAccessibility&) = delete;

    // The game to report, and the parts of the window that show it. Until
    // stopFollowing(), their own signals and actionFinished() tell what
    // changed.
    void follow(const Game& game, DiceTable& table, ScoreSheet& sheet, QAbstractButton& rollButton);
    // The game and its window are about to go: nothing of them is read or
    // told from now on.
    void stopFollowing();
    // The game has handled a piece of input to its end.
    void actionFinished();

    // The state the game is in, or a fresh one while none is followed.
    const GameState& state() const;
    AccessibilityFocus& focus() { return m_focus; }
    const AccessibilityFocus& focus() const { return m_focus; }

private:
    void announce(const GameState& before, const GameState& after);
    void tellChangedParts(const GameState& before, const GameState& after);
    void tellChangedDie(int slot);
    void followSlot(int slot);
    void presentSelection(std::optional<int> row);

    AccessibilityFocus m_focus;
    // All four set while a game is followed, none otherwise.
    const Game* m_game = nullptr;
    DiceTable* m_table = nullptr;
    ScoreSheet* m_sheet = nullptr;
    QAbstractButton* m_rollButton = nullptr;
    QList<QMetaObject::Connection> m_connections;
    GameState m_told;
    // What the reader was last told each slot shows.
    std::array<DiceTable::SlotLook, SlotCount + 1> m_toldDice {};
};

}
