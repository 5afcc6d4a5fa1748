#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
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
    // Hands a call over; from any thread, returns at once.
    using Post = std::function<void(std::function<void()>)>;

    CallsFromOtherThreads();
    ~CallsFromOtherThreads() override;

    void post(std::function<void()> call);
    // Posts as post() does, and may be kept and called after this object is
    // gone: its calls are dropped then.
    Post poster() const;

signals:
    void posted();

private:
    struct Mailbox;

    void runPosted();

    std::shared_ptr<Mailbox> m_mailbox;
};

}
