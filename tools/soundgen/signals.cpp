#include "recipes.h"
#include "strikes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// The voice of the cry: the pitch starts a little high, sags towards the end
// and wavers, and the throat adds the quaver of a bleat.
struct Bleat {
    static constexpr double Pitch = 550.0;
    static constexpr double VibratoRate = 6.0;
    static constexpr double QuaverRate = 22.0;

    double pitchAt(double time, double seconds) const
    {
        const double scoop = 1.0 + 0.04 * std::exp(-time / 0.04);
        const double sag = 1.0 - 0.05 * time / seconds;
        const double vibrato = 1.0 + 0.012 * std::sin(TwoPi * VibratoRate * time);
        return Pitch * scoop * sag * vibrato;
    }

    // Full at once, then dying away to nothing at the end.
    double loudnessAt(double time, double seconds) const
    {
        const double attack = std::min(1.0, time / 0.006);
        const double fade = std::exp(-time / 0.3) * (1.0 - time / seconds);
        const double quaver = 1.0 - 0.25 * (0.5 + 0.5 * std::sin(TwoPi * QuaverRate * time));
        return attack * fade * quaver;
    }
};

// A buzzing source: all harmonics of the pitch below the top of the band,
// falling off with their number.
double harmonics(double phase, double pitch)
{
    constexpr double Highest = 9000.0;
    double value = 0.0;
    for (int k = 1; k * pitch < Highest; ++k)
        value += std::sin(k * phase) / std::pow(k, 1.2);
    return value;
}

}

Samples makeBaah(int length, Random& random)
{
    // The vowel "aa": its formants, each a resonance of the throat and mouth.
    std::array formants { Resonator({ 800.0, 0.004, 1.0 }), Resonator({ 1200.0, 0.003, 0.7 }),
        Resonator({ 2600.0, 0.002, 0.35 }) };
    Samples out(length, 0.0);
    const double seconds = static_cast<double>(length) / SampleRate;
    const Bleat bleat;
    double phase = 0.0;
    for (int i = 0; i < length; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double pitch = bleat.pitchAt(time, seconds);
        phase = std::fmod(phase + TwoPi * pitch / SampleRate, TwoPi);
        const double source = harmonics(phase, pitch) + 0.05 * random.noise();
        double voice = 0.6 * source;
        for (Resonator& formant : formants)
            voice += formant.process(source);
        out[i] = bleat.loudnessAt(time, seconds) * voice;
    }
    finish(out, 0.85, random);
    return out;
}

Samples makeClick(int length, Random& random)
{
    Samples out(length, 0.0);
    addStrike(out, 0.003, 1.0, Body::Die, random);
    finish(out, 0.6, random);
    return out;
}

void finish(Samples& samples, double peak, Random& random)
{
    constexpr double FadeIn = 0.001;
    constexpr double FadeOut = 0.015;
    removeDc(samples);
    normalise(samples, peak);
    addDither(samples, random);
    fadeEdges(samples, samplesOf(FadeIn), samplesOf(FadeOut));
}

}
