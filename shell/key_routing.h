#pragma once

#include "category_selection.h"

#include <QList>
#include <QString>

class QAction;
class QKeyEvent;

namespace tumblekast {

// What a key pressed in the game window asks for.
enum class KeyCommand {
    PassOn,          // not the game's key: the window's own handling
    Nothing,         // a character the game has no use for
    Roll,            // the roll button's action, even while it is disabled
    PressRollButton, // the roll button's access key: a click on the button
    SelectDie,       // marks or unmarks the die in slot `die`
    MoveSelection,   // chooses another open category, as `move` says
    BookSelection,   // books the chosen category, as a click on it would
    ClearSelection,  // forgets the chosen category
    TriggerMenuItem, // the menu item `menuItem`, whose shortcut the key is
};

struct KeyRoute {
    KeyCommand command = KeyCommand::PassOn;
    int die = 0;
    SelectionMove move = SelectionMove::Next;
    QAction* menuItem = nullptr;

    bool operator==(const KeyRoute&) const = default;
};

// The roll button as its keys see it.
struct RollButtonKeys {
    // Enabled and shown: only then does its access key click it.
    bool pressable = false;
    // Its caption in the player's language, the access letter marked with "&".
    QString caption;
};

// Where a key goes. The keys that choose and book a category come first, then
// the shortcuts of the enabled `menuItems`, then the roll button's access
// letter, with Alt or without, and only then the characters the game types
// with: Space and the digits 1 to 6.
KeyRoute routeKey(const QKeyEvent& key, const RollButtonKeys& rollButton, const QList<QAction*>& menuItems);

}
