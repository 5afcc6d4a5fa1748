#pragma once

#include <QString>

#include <optional>

namespace artgen {

// The words the sort and invert pictures carry: the names the window gives
// the two buttons, in English or as one of the game's catalogues translates
// them, so that what a player reads and what a screen reader says agree.
struct ButtonCaptions {
    QString language; // "sv", "de", …; empty for English
    QString sort;
    QString invert;
};

ButtonCaptions englishCaptions();

// The captions a Qt Linguist catalogue (a .ts file) gives, or nothing, with
// the reason in `fault`, when it cannot be read or lacks one of them.
std::optional<ButtonCaptions> readCaptions(const QString& catalogue, QString& fault);

}
