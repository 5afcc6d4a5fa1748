#pragma once

#include "focusable_widget_accessible.h"

class QAbstractButton;

namespace tumblekast {

// A flat button as screen readers meet it: named by its caption without the
// access key's "&" (or by its accessible name, where the caption is part of
// the picture), described by its hint, and pressed like a click. A category
// chosen from the keyboard is in focus, described by what booking it would
// write.
class FlatButtonAccessible final : public FocusableWidgetAccessible {
public:
    FlatButtonAccessible(QAbstractButton* button, const AccessibilityFocus& focus);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QAbstractButton* button() const;
};

}
