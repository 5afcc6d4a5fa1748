#include "calls_from_other_threads.h"

#include <utility>

namespace tumblekast {

// Outlives the receiver as long as a thread keeps a poster: the receiver
// lets go of it under the lock, so that no post is half made meanwhile.
struct CallsFromOtherThreads::Mailbox {
    std::mutex lock;
    std::deque<std::function<void()>> calls;
    CallsFromOtherThreads* receiver = nullptr;

    void post(std::function<void()> call)
    {
        const std::lock_guard guard(lock);
        if (!receiver)
            return;
        calls.push_back(std::move(call));
        emit receiver->posted();
    }
};

CallsFromOtherThreads::CallsFromOtherThreads()
    : m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->receiver = this;
    connect(this, &CallsFromOtherThreads::posted, this, &CallsFromOtherThreads::runPosted, Qt::QueuedConnection);
}

CallsFromOtherThreads::~CallsFromOtherThreads()
{
    std::deque<std::function<void()>> dropped;
    const std::lock_guard guard(m_mailbox->lock);
    m_mailbox->receiver = nullptr;
    dropped.swap(m_mailbox->calls);
}

void CallsFromOtherThreads::post(std::function<void()> call)
{
    m_mailbox->post(std::move(call));
}

CallsFromOtherThreads::Post CallsFromOtherThreads::poster() const
{
    return [mailbox = m_mailbox](std::function<void()> call) { mailbox->post(std::move(call)); };
}

// A call may post another; that one waits for the next turn of the loop.
void CallsFromOtherThreads::runPosted()
{
    std::deque<std::function<void()>> calls;
    {
        const std::lock_guard guard(m_mailbox->lock);
        calls.swap(m_mailbox->calls);
    }
    for (const std::function<void()>& call : calls)
        call();
}

}
