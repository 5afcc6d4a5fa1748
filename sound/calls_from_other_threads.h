#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace tumblekast {

// Calls that other threads hand to the thread that made this object, run by
// its event loop in the order they were handed over, and dropped once the
// object is gone. The calls pass from thread to thread under a lock of the
// standard library's, which a ThreadSanitizer sees: a call wrapped in one of
// Qt's queued events is passed under Qt's own lock, which it cannot see, so
// the sanitizer would call every such hand-over a race.
class CallsFromOtherThreads final : public QObject {
    Q_OBJECT

public:
    CallsFromOtherThreads();

    // From any thread; returns at once.
    void post(std::function<void()> call);

signals:
    void posted();

private:
    void runPosted();

    std::mutex m_lock;
    std::deque<std::function<void()>> m_calls;
};

}
