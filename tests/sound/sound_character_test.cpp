// Rough checks that each kind of sound keeps the shape it was made with, so
// that retuning the generator cannot quietly turn a roll into a beep.

#include "sound_files.h"
#include "wave_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tumblekast::test {
namespace {

constexpr double SampleRate = 22050.0;

// The samples of an embedded sound, as levels from -128 to 127.
std::vector<double> levelsOf(std::string_view name)
{
    const QByteArray file = embeddedSound(name);
    const auto samples = waveSamples({ reinterpret_cast<const std::uint8_t*>(file.constData()), static_cast<std::size_t>(file.size()) });
    if (!samples)
        return {};
    std::vector<double> levels;
    for (const std::uint8_t sample : *samples)
        levels.push_back(sample - 128.0);
    return levels;
}

std::vector<double> between(const std::vector<double>& levels, double from, double to)
{
    const auto first = levels.begin() + static_cast<std::ptrdiff_t>(from * SampleRate);
    const auto last = levels.begin() + static_cast<std::ptrdiff_t>(std::min(to * SampleRate, double(levels.size())));
    return { first, last };
}

double rms(const std::vector<double>& levels)
{
    double sum = 0.0;
    for (const double level : levels)
        sum += level * level;
    return levels.empty() ? 0.0 : std::sqrt(sum / levels.size());
}

double peak(const std::vector<double>& levels)
{
    double loudest = 0.0;
    for (const double level : levels)
        loudest = std::max(loudest, std::abs(level));
    return loudest;
}

// How strongly `frequency` sounds in `levels` (the Goertzel algorithm).
double strengthAt(const std::vector<double>& levels, double frequency)
{
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / SampleRate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (const double level : levels) {
        const double current = level + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

TEST(SoundCharacter, baahIsACryAround550HzLoudAtOnceAndFading)
{
    const std::vector<double> baah = levelsOf("Baah");
    ASSERT_FALSE(baah.empty());

    const std::vector<double> body = between(baah, 0.0, 0.3);
    double strongest = 0.0;
    double pitch = 0.0;
    for (double frequency = 300.0; frequency <= 1000.0; frequency += 10.0) {
        if (const double strength = strengthAt(body, frequency); strength > strongest) {
            strongest = strength;
            pitch = frequency;
        }
    }
    EXPECT_GE(pitch, 500.0);
    EXPECT_LE(pitch, 600.0);

    EXPECT_GT(peak(between(baah, 0.0, 0.02)), 0.8 * peak(baah)) << "not loud at once";
    EXPECT_LT(rms(between(baah, 0.5, 0.6)), 0.25 * rms(between(baah, 0.0, 0.1))) << "does not fade";
}

TEST(SoundCharacter, rollsGrowFainterAsTheDiceSettle)
{
    for (const char* name : { "Roll_1", "Roll_2", "Roll_3", "Roll_4", "Roll_5", "Roll_6" }) {
        const std::vector<double> roll = levelsOf(name);
        ASSERT_FALSE(roll.empty()) << name;
        const double third = roll.size() / SampleRate / 3.0;
        EXPECT_GT(rms(between(roll, 0.0, third)), 2.0 * rms(between(roll, 2.0 * third, 3.0 * third))) << name;
    }
}

TEST(SoundCharacter, shakesRattleForTheirWholeLength)
{
    constexpr double Window = 0.2;
    for (const char* name : { "Shake_1", "Shake_2", "Shake_3", "Shake_4", "Shake_5", "Shake_6" }) {
        const std::vector<double> shake = levelsOf(name);
        ASSERT_FALSE(shake.empty()) << name;
        const double seconds = shake.size() / SampleRate;
        for (double start = 0.0; start + Window <= seconds; start += Window)
            EXPECT_GT(peak(between(shake, start, start + Window)), 0.25 * peak(shake)) << name << " silent after " << start << " s";
    }
}

TEST(SoundCharacter, clickIsOverWithinItsFirstHalf)
{
    const std::vector<double> click = levelsOf("Click");
    ASSERT_FALSE(click.empty());
    const double half = click.size() / SampleRate / 2.0;
    EXPECT_LT(peak(between(click, half, 2.0 * half)), 0.1 * peak(click));
}

}
}
