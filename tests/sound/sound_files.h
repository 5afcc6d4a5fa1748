#pragma once

#include "wave_samples.h"

#include <QByteArray>

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>

namespace tumblekast::test {

struct SoundLength {
    const char* name;
    int milliseconds;
};

inline void PrintTo(const SoundLength& sound, std::ostream* out) { *out << sound.name; }

// The fourteen sounds and how long each one lasts.
inline constexpr SoundLength SoundLengths[] = {
    { "Baah", 600 },
    { "Click", 47 },
    { "Roll_1", 1040 },
    { "Roll_2", 1100 },
    { "Roll_3", 1110 },
    { "Roll_4", 1260 },
    { "Roll_5", 1370 },
    { "Roll_6", 1490 },
    { "Shake_1", 1390 },
    { "Shake_2", 1520 },
    { "Shake_3", 1740 },
    { "Shake_4", 1550 },
    { "Shake_5", 1360 },
    { "Shake_6", 1330 },
};

// Samples in `milliseconds` at the sounds' rate, rounded to the nearest.
constexpr std::size_t samplesIn(int milliseconds)
{
    return (static_cast<std::size_t>(milliseconds) * SampleRate + 500) / 1000;
}

// The wave file embedded for the sound `name`, read as the resource
// :/sounds/WAV<NAME>; empty when there is none.
QByteArray embeddedSound(std::string_view name);

}
