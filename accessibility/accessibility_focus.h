#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>

class QWindow;

namespace tumblekast {

// The object a screen reader follows in the game window. The keyboard focus
// stays with the window, whose keys are the game's; screen readers present
// only what happens to the object in focus, so this focus moves instead, to
// the part of the window that has something to tell: the reader presents a
// newly focused object with its description, and speaks a new description
// of the object it already follows.
//
// The interfaces of the game's parts ask it whether they are in focus and
// what their description is meanwhile.
class AccessibilityFocus final : public QObject {
public:
    AccessibilityFocus();

    // Moves the focus to `target` with `description`, or tells the reader
    // the new description of the object already in focus. While a box keeps
    // the target's window from being active (a question just answered, the
    // end of the game), this waits until the window is active again, so that
    // the reader's greeting of the window does not cut it short.
    void present(QAccessibleInterface* target, const QString& description);

    bool isOn(const QAccessibleInterface* iface) const;
    // Marks an interface in focus as focused, and every one as focusable.
    void addFocusState(const QAccessibleInterface* iface, QAccessible::State& state) const;
    // The description an interface has while it is in focus, if any.
    std::optional<QString> description(const QAccessibleInterface* iface) const;

private:
    void moveTo(QAccessibleInterface* target, const QString& description);
    void presentWaiting();

    QAccessible::Id m_focus = 0;
    QString m_description;
    QAccessible::Id m_waiting = 0;
    QString m_waitingDescription;
};

}
