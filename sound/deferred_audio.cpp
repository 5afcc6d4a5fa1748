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

// Nothing has been played before the output is open, so nothing is waited for.
void DeferredAudio::waitUntilFinished()
{
    if (m_sink)
        m_sink->waitUntilFinished();
}

}
