#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QEvent;
class QWidget;

namespace tumblekast {

// Holds the input meant for one window while its owner is busy, and hands it
// on in the order it came when the owner asks for it or is done. The window
// never stops answering meanwhile: it paints, and a screen reader hears each
// key as it is typed, since the gate stands behind the application's event
// filters and takes the keys only as they reach the window.
//
// Held are the window's keys and mouse buttons, the wheel, the shortcuts of
// the objects named to it, and the presses a screen reader asks for.
class InputGate final : public QObject {
    Q_OBJECT

public:
    // `busy` tells whether input that arrives now must wait.
    InputGate(QWidget& window, std::function<bool()> busy);
    ~InputGate() override;

    // The gate of the window `widget` belongs to, if it has one.
    static InputGate* of(const QWidget& widget);

    // Also holds the shortcuts that `owner` answers (a menu bar's access keys).
    void holdShortcutsOf(QObject& owner);

    // Runs `press` now, or once the input before it has been handed on. A
    // press that arrives while a box blocks the window is dropped, as a click
    // would be.
    void press(std::function<void()> press);

    // Hands on the piece of input that has waited longest. False when none
    // waits.
    bool deliverNext();
    // Hands waiting input on from the event loop, as long as the owner is not
    // busy.
    void deliverWhenIdle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Waiting {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        std::function<void()> press;
    };

    bool mustWait() const;
    void hold(Waiting waiting);
    void deliver(Waiting waiting);
    void watchWindowHandle();

    QWidget& m_window;
    std::function<bool()> m_busy;
    std::deque<Waiting> m_waiting;
    // The event the gate hands on itself, which passes.
    const QEvent* m_passing = nullptr;
    bool m_deliveryAsked = false;
};

}
