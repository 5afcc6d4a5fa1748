#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

class QWindow;

namespace tumblekast {

// The object a screen reader follows in the game window. The keyboard focus
// stays with the window, whose keys are the game's; screen readers present
// only what happens to the object in focus, so this focus moves instead, to
// the part of the window that has something to tell, and the reader
// presents it with its description. A reader presents an object only as it
// gains the focus (Orca 43 drops a new description of the object it already
// follows, as Qt 6.4 hands it over), so each presentation goes to the first
// of its candidates that is not in focus already.
//
// The interfaces of the game's parts ask it whether they are in focus and
// what their description is meanwhile.
class AccessibilityFocus final : public QObject {
public:
    AccessibilityFocus();

    // Moves the focus to the first candidate not in focus, with its
    // description. While a box keeps
    // the target's window from being active (a question just answered, the
    // end of the game), this waits until the window is active again, so that
    // the reader's greeting of the window does not cut it short.
    struct Candidate {
        QAccessibleInterface* target;
        QString description;
    };
    void present(const QList<Candidate>& candidates);

    bool isOn(const QAccessibleInterface* iface) const;
    // Marks an interface in focus as focused, and every one as focusable.
    void addFocusState(const QAccessibleInterface* iface, QAccessible::State& state) const;
    // The description an interface was last brought into focus with, if it
    // was the last one presented. It outlives the focus: a busy reader may
    // ask for it only after the keyboard focus has moved on, as it does when
    // the window is active again after a box.
    std::optional<QString> description(const QAccessibleInterface* iface) const;

private:
    void moveTo(const QList<Candidate>& candidates);
    void presentWaiting();

    QAccessible::Id m_focus = 0;
    // The last one presented, and what it was brought to tell.
    QAccessible::Id m_described = 0;
    QString m_description;
    // Kept by id: an interface may go while it waits.
    QList<std::pair<QAccessible::Id, QString>> m_waiting;
};

}
