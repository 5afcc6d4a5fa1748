#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

double Random::uniform()
{
    m_state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t mixed = m_state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    mixed ^= mixed >> 31;
    constexpr double TwoToThe53 = 9007199254740992.0;
    return static_cast<double>(mixed >> 11) / TwoToThe53;
}

Resonator::Resonator(const Mode& mode)
{
    const double angle = 2.0 * std::numbers::pi * mode.frequency / SampleRate;
    const double radius = std::exp(-1.0 / (mode.decay * SampleRate));
    m_feedback1 = 2.0 * radius * std::cos(angle);
    m_feedback2 = -radius * radius;
    m_inputScale = mode.gain * std::sin(angle);
}

double Resonator::process(double input)
{
    const double output = m_inputScale * input + m_feedback1 * m_previous1 + m_feedback2 * m_previous2;
    m_previous2 = m_previous1;
    m_previous1 = output;
    return output;
}

void removeDc(Samples& samples)
{
    constexpr double CutOff = 30.0;
    const double pole = std::exp(-2.0 * std::numbers::pi * CutOff / SampleRate);
    double previousInput = 0.0;
    double previousOutput = 0.0;
    for (double& sample : samples) {
        const double output = sample - previousInput + pole * previousOutput;
        previousInput = sample;
        previousOutput = output;
        sample = output;
    }
}

void fadeEdges(Samples& samples, int fadeInLength, int fadeOutLength)
{
    const int count = static_cast<int>(samples.size());
    for (int i = 0; i < std::min(fadeInLength, count); ++i)
        samples[i] *= static_cast<double>(i) / fadeInLength;
    for (int i = 0; i < std::min(fadeOutLength, count); ++i)
        samples[count - 1 - i] *= static_cast<double>(i) / fadeOutLength;
}

void normalise(Samples& samples, double peak)
{
    double loudest = 0.0;
    for (const double sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0.0)
        return;
    for (double& sample : samples)
        sample *= peak / loudest;
}

// The dither is triangular, the difference of two uniform draws, which takes
// away any dependence of the rounding error on the signal. Drawing the pairs
// from successive samples tilts its hiss upwards: four fifths of it lies
// above 5 kHz, where the ear is less sensitive, and little is left under the
// low ringing of the knocks, the tails that fade longest.
void addDither(Samples& samples, Random& random)
{
    double previous = random.between(-0.5, 0.5);
    for (double& sample : samples) {
        const double current = random.between(-0.5, 0.5);
        sample += (current - previous) * EightBitStep;
        previous = current;
    }
}

}
