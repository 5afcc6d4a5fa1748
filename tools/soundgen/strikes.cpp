#include "strikes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace soundgen {

namespace {

struct BodySound {
    std::span<const Mode> modes;
    // How far a strike may move each mode's pitch, as a fraction of it.
    double detune = 0.0;
    // Share of the bare noise burst that is heard directly, the crack of the hit.
    double crack = 0.0;
};

constexpr Mode DieModes[] = {
    { 1900.0, 0.006, 0.35 },
    { 2700.0, 0.005, 0.50 },
    { 3600.0, 0.0045, 0.60 },
    { 4500.0, 0.004, 0.55 },
    { 5600.0, 0.0035, 0.50 },
    { 6900.0, 0.003, 0.40 },
    { 8200.0, 0.0025, 0.30 },
};

constexpr Mode TabletopModes[] = {
    { 190.0, 0.030, 0.55 },
    { 430.0, 0.018, 0.40 },
    { 960.0, 0.010, 0.30 },
};

// Leather damps the cup, so its knocks die away almost as fast as a die's.
constexpr Mode CupWallModes[] = {
    { 520.0, 0.010, 0.50 },
    { 870.0, 0.008, 0.45 },
    { 1450.0, 0.006, 0.40 },
    { 2400.0, 0.004, 0.30 },
};

BodySound soundOf(Body body)
{
    switch (body) {
    case Body::Die:
        return { DieModes, 0.18, 0.5 };
    case Body::Tabletop:
        return { TabletopModes, 0.06, 0.0 };
    case Body::CupWall:
        return { CupWallModes, 0.08, 0.2 };
    }
    return {};
}

// The push of the hit: a smooth pulse a fraction of a millisecond long that
// sets the modes ringing. It adds up to `strength`, so every mode starts with
// about its gain times the strength.
Samples contactPulse(double strength, int width)
{
    Samples pulse(width);
    double sum = 0.0;
    for (int i = 0; i < width; ++i) {
        pulse[i] = std::sin(std::numbers::pi * (i + 0.5) / width);
        sum += pulse[i];
    }
    for (double& value : pulse)
        value *= strength / sum;
    return pulse;
}

// The crack of the hit, heard directly: noise dying away in half a millisecond.
void addCrack(Samples& out, int start, double strength, Random& random)
{
    constexpr double CrackDecay = 0.00025;
    const int end = std::min<int>(start + samplesOf(6 * CrackDecay), static_cast<int>(out.size()));
    for (int i = start; i < end; ++i)
        out[i] += strength * random.noise() * std::exp(-(i - start) / (CrackDecay * SampleRate));
}

void addRinging(Samples& out, int start, const Samples& pulse, Mode mode)
{
    constexpr double DecaysUntilSilent = 7.0;
    const int length = samplesOf(DecaysUntilSilent * mode.decay);
    const int end = std::min<int>(start + length, static_cast<int>(out.size()));
    Resonator resonator(mode);
    for (int i = start; i < end; ++i) {
        const int offset = i - start;
        const double input = offset < static_cast<int>(pulse.size()) ? pulse[offset] : 0.0;
        out[i] += resonator.process(input);
    }
}

}

void addStrike(Samples& out, double time, double strength, Body body, Random& random)
{
    const int start = samplesOf(time);
    if (start < 0 || start >= static_cast<int>(out.size()))
        return;
    const BodySound sound = soundOf(body);
    // The shorter the contact, the brighter the knock: a corner strikes more
    // sharply than a face.
    const Samples pulse = contactPulse(strength, static_cast<int>(random.between(2.0, 6.0)));
    for (Mode mode : sound.modes) {
        mode.frequency = random.around(mode.frequency, sound.detune);
        mode.gain *= random.between(0.4, 1.0);
        addRinging(out, start, pulse, mode);
    }
    addCrack(out, start, sound.crack * strength, random);
}

}
