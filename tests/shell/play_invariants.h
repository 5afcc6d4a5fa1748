#pragma once

#include "game_state.h"

#include <QImage>
#include <QStringList>

#include <utility>

namespace tumblekast {
class TMainForm;
}

namespace tumblekast::test {

// The rules one game must keep whatever the player does, and whatever input
// was waiting while the window was busy: checked against the game's state
// and against what the window shows. Breaches are collected, not thrown, as
// some are found in the middle of a roll.
class PlayInvariants {
public:
    // Called as each new face is drawn, before it lands on the table. The
    // draws show where a roll begins, so that rolls and bookings can be
    // counted per turn even when several happen between two checks.
    void observeDraw(const GameState& state);

    // Called whenever control is back with the player. `endOfGameBoxes` is
    // how often the game has announced its end.
    void check(const TMainForm& form, int endOfGameBoxes);

    // The breaches found since the last call.
    QStringList takeViolations() { return std::exchange(m_violations, {}); }

private:
    void observeBookings(const GameState& state);
    void startRoll(const GameState& state, int emptySlots);
    void checkTurn(const GameState& state);
    void checkDice(const GameState& state);
    void checkWindow(const TMainForm& form, const GameState& state);
    void checkTableOnScreen(const QImage& shown, const GameState& state);
    void fail(const QString& violation);

    ScoreRows m_scores = GameState {}.Score;
    bool m_firstTurn = true;
    int m_bookingsThisTurn = 0;
    int m_rollsThisTurn = 0;
    int m_drawsLeftInRoll = 0;
    QStringList m_violations;
};

bool allCategoriesBooked(const ScoreRows& score);
int bookedCategories(const ScoreRows& score);

// The elements 1 and up of a row of the game state, for messages.
QString numbersText(const auto& row)
{
    QStringList values;
    for (std::size_t i = 1; i < row.size(); ++i)
        values << QString::number(int(row[i]));
    return values.join(u' ');
}

}
