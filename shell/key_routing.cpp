/*
 * Decides what one key press in the game window means, returning a KeyRoute rather than acting on
 * it. routeKey tries the category keys first, then the menu shortcuts, then the roll button's
 * access letter, then the typed characters. The first check that claims the key wins. A key that
 * none of them claims is passed on.
 */
#include "key_routing.h"

#include "keyboard.h"

#include <QAction>
#include <QKeyEvent>

#include <optional>

namespace tumblekast {

namespace {

// Up and Down choose among the open categories, Home and End the first and
// last; Enter books the chosen one and Escape forgets the choice. Held with
// any modifier but the keypad's they are not the sheet's.
std::optional<KeyRoute> categoryRoute(const QKeyEvent& key)
{
    // Shift+Up, Ctrl+Home and the like fall through to the later checks.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Up:
        return KeyRoute { .command = KeyCommand::MoveSelection, .move = SelectionMove::Previous };
    case Qt::Key_Down:
        return KeyRoute { .command = KeyCommand::MoveSelection, .move = SelectionMove::Next };
    case Qt::Key_Home:
        return KeyRoute { .command = KeyCommand::MoveSelection, .move = SelectionMove::First };
    case Qt::Key_End:
        return KeyRoute { .command = KeyCommand::MoveSelection, .move = SelectionMove::Last };
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyRoute { .command = KeyCommand::BookSelection };
    case Qt::Key_Escape:
        return KeyRoute { .command = KeyCommand::ClearSelection };
    default:
        return std::nullopt;
    }
}

QAction* menuItemOfShortcut(const QKeyEvent& key, const QList<QAction*>& menuItems)
{
    const QKeySequence pressed(key.keyCombination());
    for (QAction* item : menuItems) {
        // The whole key combination must match, and the first enabled item in list order wins;
        // items with no shortcut never match.
        if (!item->shortcut().isEmpty() && item->shortcut() == pressed && item->isEnabled())
            return item;
    }
    return nullptr;
}

KeyRoute characterRoute(QChar typed)
{
    if (typed == u' ')
        return { .command = KeyCommand::Roll };
    // The digit names the slot directly: '3' gives die 3.
    if (typed >= u'1' && typed <= u'6')
        return { .command = KeyCommand::SelectDie, .die = typed.unicode() - u'0' };
    // Other characters are swallowed here rather than passed on to the window.
    return { .command = KeyCommand::Nothing };
}

}

KeyRoute routeKey(const QKeyEvent& key, const RollButtonKeys& rollButton, const QList<QAction*>& menuItems)
{
    if (const std::optional<KeyRoute> route = categoryRoute(key))
        return *route;
    if (QAction* item = menuItemOfShortcut(key, menuItems))
        return { .command = KeyCommand::TriggerMenuItem, .menuItem = item };
    if (rollButton.pressable && isAccessKeyOf(rollButton.caption, key))
        return { .command = KeyCommand::PressRollButton };
    if (const std::optional<QChar> typed = typedCharacter(key))
        return characterRoute(*typed);
    // The default route, PassOn.
    return {};
}

}
