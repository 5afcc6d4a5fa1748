/*
 * Sends spontaneous key events to a screen reader one at a time. take() queues a copy and asks the
 * reader about it when the queue was empty. answered() drops the front key and reposts it unless
 * the reader kept it, then asks about the next.
 */
#include "reader_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tumblekast {

namespace {

bool isKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

}

ReaderKeyRelay::ReaderKeyRelay(std::unique_ptr<ReaderKeyChannel> channel)
    : m_channel(std::move(channel))
{
}

bool ReaderKeyRelay::take(QObject* receiver, QEvent* event)
{
    if (!event->spontaneous() || !isKey(*event))
        return false;
    // Keys already held keep their order even if the reader has gone.
    if (m_held.empty() && !m_channel->readerListens())
        return false;
    m_held.push_back({receiver, std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(event)->clone())});
    if (m_held.size() == 1)
        tellFirst();
    return true;
}

void ReaderKeyRelay::tellFirst()
{
    m_channel->tell(*m_held.front().key, [this](bool kept) { answered(kept); });
}

void ReaderKeyRelay::answered(bool kept)
{
    HeldKey key = std::move(m_held.front());
    m_held.pop_front();
    // A receiver destroyed meanwhile leaves a null pointer, so its key is dropped; postEvent takes
    // ownership of the released copy.
    if (!kept && key.receiver)
        QCoreApplication::postEvent(key.receiver, key.key.release());
    if (!m_held.empty())
        tellFirst();
}

}
