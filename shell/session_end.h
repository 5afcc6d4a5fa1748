#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>

#include <signal.h>

class QSocketNotifier;

namespace tumblekast {

// Ends the game as Exit does when the terminal or the desktop ends the
// session: SIGTERM (logout and shutdown), SIGHUP (the terminal closed) and
// SIGINT (Ctrl+C). A box open at that moment is answered as its cancel
// button would answer it, and the game window closes the ordinary way, which
// ends the program and writes the settings. Signals after the first change
// nothing.
//
// The handlers belong to the process, so there is one of these at a time. A
// signal that the program was started with ignored (nohup) stays ignored.
class SessionEnd final : public QObject {
    Q_OBJECT

public:
    SessionEnd();
    ~SessionEnd() override;

    // The window that a signal closes; signals wait until it is known.
    // Made before the window, the session's end outlives it, and so still
    // answers the error box that the window's destruction may show.
    void setWindow(QWidget* window);

private:
    static constexpr std::array<int, 3> EndingSignals { SIGTERM, SIGHUP, SIGINT };

    void end();

    QPointer<QWidget> m_window;
    QSocketNotifier* m_notifier = nullptr;
    std::array<struct sigaction, EndingSignals.size()> m_previous {};
    bool m_ended = false;
};

}
