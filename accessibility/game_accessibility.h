#pragma once

#include "accessibility_focus.h"
#include "game_state.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QAbstractButton;

namespace tumblekast {

class DiceTable;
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
    // they go, their own signals and actionFinished() tell what changed.
    void follow(const Game& game, DiceTable& table, ScoreSheet& sheet, QAbstractButton& rollButton);
    // The game has handled a piece of input to its end.
    void actionFinished();

    // The state the game is in, or a fresh one while none is followed.
    const GameState& state() const;
    AccessibilityFocus& focus() { return m_focus; }
    const AccessibilityFocus& focus() const { return m_focus; }

private:
    void announce(const GameState& before, const GameState& after);
    void tellChangedParts(const GameState& before, const GameState& after);
    void presentSelection(std::optional<int> row);

    AccessibilityFocus m_focus;
    const Game* m_game = nullptr;
    QPointer<DiceTable> m_table;
    QPointer<ScoreSheet> m_sheet;
    QPointer<QAbstractButton> m_rollButton;
    GameState m_told;
};

}
