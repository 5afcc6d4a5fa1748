/*
 * Adapts a button to the screen reader's focus interface. Its name falls back to the caption
 * without access key marks, and its state adds whether it is held down. Its one press action goes
 * through pressLikeAClick, so the press waits or is dropped as a click would be.
 */
#include "flat_button_accessible.h"

#include "access_key_text.h"
#include "accessible_press.h"

#include <QAbstractButton>
#include <QKeySequence>

namespace tumblekast {

FlatButtonAccessible::FlatButtonAccessible(QAbstractButton* button, const AccessibilityFocus& focus)
    : FocusableWidgetAccessible(button, QAccessible::Button, QString(), focus)
{
}

QAbstractButton* FlatButtonAccessible::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString FlatButtonAccessible::text(QAccessible::Text type) const
{
    // An accessible name set on the button wins, and the base class returns it.
    if (type == QAccessible::Name && button()->accessibleName().isEmpty())
        return withoutAccessKeyMarks(button()->text());
    return FocusableWidgetAccessible::text(type);
}

QAccessible::State FlatButtonAccessible::state() const
{
    QAccessible::State state = FocusableWidgetAccessible::state();
    // Reflects the button being held down at the moment the reader asks.
    state.pressed = button()->isDown();
    return state;
}

// A disabled button offers nothing to press, as it takes no click.
QStringList FlatButtonAccessible::actionNames() const
{
    return button()->isEnabled() ? QStringList { pressAction() } : QStringList();
}

void FlatButtonAccessible::doAction(const QString& name)
{
    if (name == pressAction())
        pressLikeAClick(button(), [button = button()] { button->click(); });
}

QStringList FlatButtonAccessible::keyBindingsForAction(const QString& name) const
{
    // Example: the caption "&Roll" gives the mnemonic Alt+R; a caption without "&" gives an empty
    // sequence and no binding is listed.
    const QKeySequence key = QKeySequence::mnemonic(button()->text());
    if (name != pressAction() || key.isEmpty())
        return {};
    return { key.toString(QKeySequence::NativeText) };
}

}
