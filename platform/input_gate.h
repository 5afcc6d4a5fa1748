#pragma once

#include "input_owner.h"

#include <QObject>

#include <functional>

class QEvent;
class QWidget;
class QWindow;

namespace tumblekast {

// The toolkit's side of the window's input owner. It stands behind the
// application's event filters (a screen reader's bridge hears each key as it
// is typed) and takes the window's input as it reaches the window: keys,
// mouse buttons and the wheel, the shortcuts of the objects named to it, and
// the presses a screen reader asks for. It tells the owner what arrives and
// which menus and boxes open and close, and hands each piece on where the
// owner says. Keys that reach a box after it has closed go to the window it
// returned to.
class InputGate final : public QObject {
public:
    // `busy` tells whether the game runs an operation.
    InputGate(QWidget& window, std::function<bool()> busy);
    ~InputGate() override;

    InputOwner& owner() { return m_owner; }

    // Also takes the shortcuts that `owner` answers (a menu bar's access keys).
    void holdShortcutsOf(QObject& owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeWindowInput(QObject* receiver, QEvent* event);
    bool passLateKey(QWindow& box, QEvent* event);
    InputOwner::HandOn handOnLater(QObject* receiver, const QEvent& event);
    void watchWindowHandle();

    QWidget& m_window;
    InputOwner m_owner;
    // The event the gate hands on itself, which passes.
    const QEvent* m_passing = nullptr;
    // The key the window last took while a menu was open over it.
    const QEvent* m_keyIntoAMenu = nullptr;
};

}
