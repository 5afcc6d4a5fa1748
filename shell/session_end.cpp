#include "session_end.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace tumblekast {

namespace {

// A signal handler may do next to nothing safely, so it only writes a byte
// into this socket; the GUI thread reads it like any other event.
int signalSocket[2] = { -1, -1 };

void noteSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // When the socket is full, earlier signals are still waiting to be read,
    // and this one has nothing to add.
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
    errno = savedErrno;
}

void drain(int socket)
{
    char bytes[16];
    while (::read(socket, bytes, sizeof bytes) > 0) { }
}

}

SessionEnd::SessionEnd()
{
    // Without the socket the signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSocket) != 0)
        return;
    m_notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        drain(signalSocket[1]);
        end();
    });

    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal cuts short resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
        sigaction(EndingSignals[i], &action, &m_previous[i]);
        if (m_previous[i].sa_handler == SIG_IGN)
            sigaction(EndingSignals[i], &m_previous[i], nullptr);
    }
}

SessionEnd::~SessionEnd()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < EndingSignals.size(); ++i)
        sigaction(EndingSignals[i], &m_previous[i], nullptr);
    // The notifier lets go of the socket before it is closed.
    delete m_notifier;
    ::close(signalSocket[0]);
    ::close(signalSocket[1]);
    signalSocket[0] = signalSocket[1] = -1;
}

void SessionEnd::setWindow(QWidget* window)
{
    m_window = window;
    if (m_notifier)
        m_notifier->setEnabled(true);
}

// This runs inside whatever event loop is running: a box's, when one is
// open. Closing the boxes first lets the game go on from their answers while
// the window closes; a window that has closed already (the program is on
// its way out) is left alone.
void SessionEnd::end()
{
    if (m_ended)
        return;
    m_ended = true;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
    while (QWidget* box = QApplication::activeModalWidget()) {
        if (!box->close())
            break;
    }
    if (m_window && m_window->isVisible())
        m_window->close();
}

}
