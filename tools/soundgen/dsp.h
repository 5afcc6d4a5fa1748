#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int SampleRate = 22050;

// A sound while it is being made: one value per sample, -1 to 1 once finished.
using Samples = std::vector<double>;

// One step of the 8-bit output: full scale, 1, lies 127 steps from silence.
constexpr double EightBitStep = 1.0 / 127.0;

constexpr int samplesOf(double seconds)
{
    return static_cast<int>(seconds * SampleRate + 0.5);
}

// The standard distributions may differ between library versions, and the
// committed sounds must come out the same on every build, so the generator
// draws its numbers from its own small generator (SplitMix64).
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }

    // Uniform in [0, 1).
    double uniform();
    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform in [-1, 1): white noise.
    double noise() { return between(-1.0, 1.0); }
    // `value` moved by up to `fraction` of itself either way.
    double around(double value, double fraction) { return value * between(1.0 - fraction, 1.0 + fraction); }

private:
    std::uint64_t m_state = 0;
};

// One resonance of a struck body: it rings at `frequency` and dies away to
// 1/e in `decay` seconds; `gain` sets its share of the sound.
struct Mode {
    double frequency = 0.0;
    double decay = 0.0;
    double gain = 0.0;
};

// A two-pole resonant filter tuned to one mode. An impulse of 1 makes it ring
// with an amplitude of about the mode's gain.
class Resonator {
public:
    explicit Resonator(const Mode& mode);
    double process(double input);

private:
    double m_inputScale = 0.0;
    double m_feedback1 = 0.0;
    double m_feedback2 = 0.0;
    double m_previous1 = 0.0;
    double m_previous2 = 0.0;
};

// A gentle high-pass at a few tens of hertz that takes out any DC offset.
void removeDc(Samples& samples);

// Linear ramps from and to silence, so a sound never starts or stops with a jump.
void fadeEdges(Samples& samples, int fadeInLength, int fadeOutLength);

// Scales the sound so that its loudest sample reaches `peak` (at most 1).
void normalise(Samples& samples, double peak);

// Adds a dither of up to one 8-bit step either way, so that rounding to 8
// bits no longer follows the signal: a tail fading below one step goes on,
// under a faint hiss, instead of stopping dead.
void addDither(Samples& samples, Random& random);

}
