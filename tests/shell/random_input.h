#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

#include <random>
#include <variant>

namespace tumblekast {
class TMainForm;
}

namespace tumblekast::test {

using Random = std::mt19937;

int uniform(Random& random, int low, int high);
bool chance(Random& random, double probability);

// What a player can do to the game window, each sent as the window system
// would deliver it.
struct TablePress {
    QPoint at; // in pixels of the table image
    Qt::MouseButton button = Qt::LeftButton;
};

struct CategoryClick {
    int row = 0;
};

enum class BigButton { Roll, Sort, Invert };

struct ButtonClick {
    BigButton button = BigButton::Roll;
};

struct KeyPress {
    Qt::Key key = Qt::Key_Space;
    Qt::KeyboardModifiers modifiers;
};

enum class Option { AutoSort, AnimateDice, SoundEffects };

struct OptionToggle {
    Option option = Option::AutoSort;
};

enum class Menu { Game, Options, Help };

// A menu of the menu bar opened by its Alt key or by a click on its title.
struct MenuOpen {
    Menu menu = Menu::Game;
    bool byKey = false;
};

// A screen reader's press on a die (slot 1 to 6) or on the roll button (0).
struct ReaderPress {
    int slot = 0;
};

using PlayerInput = std::variant<TablePress, CategoryClick, ButtonClick, KeyPress, OptionToggle, MenuOpen, ReaderPress>;

// Any input of the game's: presses on dice, gaps and margins of the table,
// category buttons open or booked, the three big buttons, the game's keys,
// the options, the menus and a screen reader's presses. While a menu is open
// the keys that move through it and choose from it come more often. Open
// categories are chosen more often than their share, so that games come to
// an end.
PlayerInput randomInput(Random& random, const TMainForm& form);

// Clicks and keys go through the window, as the window system hands them on;
// an option is toggled by choosing its menu item; a reader's press goes
// through Qt's accessibility interface.
void sendInput(TMainForm& form, const PlayerInput& input);

QString describe(const PlayerInput& input);

}
