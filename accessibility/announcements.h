#pragma once

#include "game_state.h"

#include <QString>

namespace tumblekast {

// What a screen reader is told once a piece of the player's input has been
// handled: the part of the window it concerns and what is said of it. All of
// it comes from the game's state before and after, so a refused action,
// which changes nothing, is told nothing.
struct Announcement {
    enum class Subject {
        Nothing,
        // The dice after a roll, told by the roll button, whose caption
        // says what it offers now.
        Roll,
        // The dice as a whole, after a sort or an inversion.
        Dice,
        // One die whose mark changed; the die itself says which and how.
        Die,
        // The score sheet, after a booking.
        Scores,
    };
    Subject subject = Subject::Nothing;
    int slot = 0;
    QString text;
};

Announcement announcementBetween(const GameState& before, const GameState& after);

// "Die 3: five", or "Die 3: empty" for a slot without a die.
QString dieName(int slot, int face);

// What booking the category of `row` would write now: "23", "16, early 10",
// "scratch", or "no dice" before the turn's first roll.
QString bookingPreview(const GameState& state, int row);

// What a cell of the first player's column shows: "16, early 10", or nothing.
QString scoreCellText(const GameState& state, int row);

}
