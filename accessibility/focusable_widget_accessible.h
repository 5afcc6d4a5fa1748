#pragma once

#include "accessibility_focus.h"

#include <QAccessibleWidget>

namespace tumblekast {

// A widget's interface that the screen reader's focus may visit: focusable,
// focused while it is there, and described meanwhile by what it was
// brought there to tell.
class FocusableWidgetAccessible : public QAccessibleWidget {
public:
    FocusableWidgetAccessible(QWidget* widget, QAccessible::Role role, const QString& name, const AccessibilityFocus& focus)
        : QAccessibleWidget(widget, role, name)
        , m_focus(focus)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Description) {
            if (const std::optional<QString> description = m_focus.description(this))
                return *description;
        }
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        m_focus.addFocusState(this, state);
        return state;
    }

private:
    const AccessibilityFocus& m_focus;
};

}
