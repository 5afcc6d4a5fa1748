#include "sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace tumblekast {

namespace {

// 3 ms: too short to be heard as a fade, long enough that no step is a click.
constexpr std::size_t FadeLength = 66;

}

// A sound that has not begun yet is dropped: nothing of it was heard.
void SoundMixer::start(std::vector<std::uint8_t> samples)
{
    if (m_sound.position > 0 && !m_sound.isOver()) {
        m_fading = std::move(m_sound);
        m_fadeLeft = FadeLength;
    }
    m_sound = { std::move(samples), 0 };
    m_silentSamples = 0;
}

bool SoundMixer::fill(std::span<std::uint8_t> buffer)
{
    const bool begins = m_sound.position == 0 && !m_sound.isOver();
    for (std::uint8_t& sample : buffer)
        sample = static_cast<std::uint8_t>(std::clamp(128 + nextLevel(), 0, 255));
    return begins;
}

int SoundMixer::nextLevel()
{
    const bool fading = m_fadeLeft > 0 && !m_fading.isOver();
    if (m_sound.isOver() && !fading) {
        ++m_silentSamples;
        return 0;
    }
    double level = m_sound.isOver() ? 0.0 : m_sound.nextLevel();
    if (fading)
        level += m_fading.nextLevel() * static_cast<double>(m_fadeLeft--) / FadeLength;
    return static_cast<int>(std::lround(level));
}

}
