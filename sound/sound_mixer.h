#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tumblekast {

// What the audio thread hands the device, buffer by buffer, in the sounds'
// own format (8-bit unsigned, 128 is silence): the newest sound from its
// start, under it for a few milliseconds the sound it cut off fading out,
// then silence. A sound stopped in mid-swing would jump to silence in one
// sample, and the speaker would click.
class SoundMixer {
public:
    // Plays `samples` from their start; whatever still sounds fades out.
    void start(std::vector<std::uint8_t> samples);

    // Writes the next samples into `buffer`. True when they hold the first
    // samples of the sound last started.
    bool fill(std::span<std::uint8_t> buffer);

    // Samples of the sound last started.
    std::size_t length() const { return m_sound.samples.size(); }

    // Samples of pure silence handed out since the last sound ended.
    std::size_t silentSamples() const { return m_silentSamples; }

private:
    struct Voice {
        std::vector<std::uint8_t> samples;
        std::size_t position = 0;

        bool isOver() const { return position >= samples.size(); }
        int nextLevel() { return samples[position++] - 128; }
    };

    int nextLevel();

    Voice m_sound;
    Voice m_fading;
    std::size_t m_fadeLeft = 0;
    std::size_t m_silentSamples = 0;
};

}
