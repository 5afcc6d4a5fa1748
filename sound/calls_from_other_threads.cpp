#include "calls_from_other_threads.h"

#include <utility>

namespace tumblekast {

CallsFromOtherThreads::CallsFromOtherThreads()
{
    connect(this, &CallsFromOtherThreads::posted, this, &CallsFromOtherThreads::runPosted, Qt::QueuedConnection);
}

void CallsFromOtherThreads::post(std::function<void()> call)
{
    {
        const std::lock_guard lock(m_lock);
        m_calls.push_back(std::move(call));
    }
    emit posted();
}

// A call may post another; that one waits for the next turn of the loop.
void CallsFromOtherThreads::runPosted()
{
    std::deque<std::function<void()>> calls;
    {
        const std::lock_guard lock(m_lock);
        calls.swap(m_calls);
    }
    for (const std::function<void()>& call : calls)
        call();
}

}
