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

using PlayerInput = std::variant<TablePress, CategoryClick, ButtonClick, KeyPress, OptionToggle>;

// Any input of the game's: presses on dice, gaps and margins of the table,
// category buttons open or booked, the three big buttons, the game's keys and
// the options. Open categories are chosen more often than their share, so
// that games come to an end.
PlayerInput randomInput(Random& random, const TMainForm& form);

// Clicks and keys go through the window, as the window system hands them on;
// an option is toggled by choosing its menu item.
void sendInput(TMainForm& form, const PlayerInput& input);

QString describe(const PlayerInput& input);

}
