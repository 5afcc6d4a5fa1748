#include "flat_button_accessible.h"

#include "access_key_text.h"
#include "accessibility_focus.h"
#include "accessible_press.h"

#include <QAbstractButton>
#include <QKeySequence>

namespace tumblekast {

FlatButtonAccessible::FlatButtonAccessible(QAbstractButton* button, const AccessibilityFocus& focus)
    : QAccessibleWidget(button, QAccessible::Button)
    , m_focus(focus)
{
}

QAbstractButton* FlatButtonAccessible::button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString FlatButtonAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && button()->accessibleName().isEmpty())
        return withoutAccessKeyMarks(button()->text());
    if (type == QAccessible::Description) {
        if (const std::optional<QString> description = m_focus.description(this))
            return *description;
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State FlatButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    m_focus.addFocusState(this, state);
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
    const QKeySequence key = QKeySequence::mnemonic(button()->text());
    if (name != pressAction() || key.isEmpty())
        return {};
    return { key.toString(QKeySequence::NativeText) };
}

}
