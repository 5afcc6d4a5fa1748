#include "deferred_audio.h"

namespace tumblekast {

DeferredAudio::DeferredAudio(Opener open)
    : m_open(std::move(open))
{
}

void DeferredAudio::play(std::span<const std::uint8_t> samples)
{
    if (!m_sink)
        m_sink = m_open();
    m_sink->play(samples);
}

// Nothing has been played before the output is open, so nothing is waited
// for, and the output is not opened for it.
void DeferredAudio::whenFinished(std::function<void()> finished)
{
    if (m_sink)
        m_sink->whenFinished(std::move(finished));
    else
        QMetaObject::invokeMethod(&m_eventLoopContext, std::move(finished), Qt::QueuedConnection);
}

}
