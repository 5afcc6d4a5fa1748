#pragma once

#include "input_owner.h"

#include <QObject>

#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;
class QWindow;

namespace tumblekast {

// The toolkit's side of the window's input owner. It stands behind the
// application's event filters (a screen reader's bridge hears each key as it
// is typed) and takes the window's input as it reaches the window: keys,
// mouse buttons and the wheel, and the presses a screen reader asks for. It
// tells the owner what arrives and which menus and boxes open and close, and
// hands each piece on where the owner says. Keys that reach a box after it
// has closed go to the window it returned to.
//
// The window's shortcuts (the menu bar's access keys, the menu items' keys,
// the buttons' Alt keys) would fire the moment a key is typed, ahead of the
// keys before it that a screen reader still holds or that wait for the game.
// So the gate keeps every key from the shortcuts as it is typed, and offers
// it to them only as it hands the key on to the window, in its turn: what a
// shortcut does then happens in the order the keys were typed.
class InputGate final : public QObject {
public:
    // `busy` tells whether the game runs an operation; `windowsOwnKey`
    // whether the window answers a key itself, which no shortcut then takes.
    InputGate(QWidget& window, std::function<bool()> busy, std::function<bool(const QKeyEvent&)> windowsOwnKey);
    ~InputGate() override;

    InputOwner& owner() { return m_owner; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeWindowInput(QObject* receiver, QEvent* event);
    bool passLateKey(QWindow& box, QEvent* event);
    InputOwner::HandOn handOnLater(QObject* receiver, const QEvent& event);
    void passOn(QObject* target, QEvent* event);
    static bool answerShortcutQuestion(QEvent& question);
    void watchWindowHandle();

    QWidget& m_window;
    std::function<bool(const QKeyEvent&)> m_windowsOwnKey;
    InputOwner m_owner;
    // The event the gate hands on itself, which passes.
    const QEvent* m_passing = nullptr;
    // The key the window last took while a menu was open over it.
    const QEvent* m_keyIntoAMenu = nullptr;
};

}
