// Rough checks that each kind of sound keeps the shape it was made with, so
// that retuning the generator cannot quietly turn a roll into a beep.

#include "sound_files.h"
#include "wave_samples.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tumblekast::test {
namespace {

// In floating point, for the times and frequencies below.
constexpr double SamplesPerSecond = SampleRate;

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
    const auto first = levels.begin() + static_cast<std::ptrdiff_t>(from * SamplesPerSecond);
    const auto last = levels.begin() + static_cast<std::ptrdiff_t>(std::min(to * SamplesPerSecond, double(levels.size())));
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
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / SamplesPerSecond);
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
        const double third = roll.size() / SamplesPerSecond / 3.0;
        EXPECT_GT(rms(between(roll, 0.0, third)), 2.0 * rms(between(roll, 2.0 * third, 3.0 * third))) << name;
    }
}

TEST(SoundCharacter, shakesRattleForTheirWholeLength)
{
    constexpr double Window = 0.2;
    for (const char* name : { "Shake_1", "Shake_2", "Shake_3", "Shake_4", "Shake_5", "Shake_6" }) {
        const std::vector<double> shake = levelsOf(name);
        ASSERT_FALSE(shake.empty()) << name;
        const double seconds = shake.size() / SamplesPerSecond;
        for (double start = 0.0; start + Window <= seconds; start += Window)
            EXPECT_GT(peak(between(shake, start, start + Window)), 0.25 * peak(shake)) << name << " silent after " << start << " s";
    }
}

// The levels of `levels` over successive windows of 10 ms, quietest first,
// as fractions of its loudest sample.
std::vector<double> quietestFirst(const std::vector<double>& levels)
{
    constexpr std::size_t Window = 220;
    std::vector<double> windows;
    for (std::size_t start = 0; start + Window <= levels.size(); start += Window)
        windows.push_back(rms({ levels.begin() + static_cast<std::ptrdiff_t>(start), levels.begin() + static_cast<std::ptrdiff_t>(start + Window) }) / peak(levels));
    std::sort(windows.begin(), windows.end());
    return windows;
}

// Between hits a shaken cup is never silent: the dice slide and tumble over
// each other, and the more dice, the denser that rattle.
TEST(SoundCharacter, shakesRattleBetweenTheirHitsTheDenserTheMoreDice)
{
    double previousMedian = 0.0;
    for (const char* name : { "Shake_1", "Shake_3", "Shake_6" }) {
        const std::vector<double> windows = quietestFirst(levelsOf(name));
        ASSERT_FALSE(windows.empty()) << name;
        EXPECT_GT(windows[windows.size() / 5], 0.005) << name << ": a fifth of it is all but silent";
        const double median = windows[windows.size() / 2];
        EXPECT_GT(median, 1.5 * previousMedian) << name << " rattles no denser than with fewer dice";
        previousMedian = median;
    }
}

// An 8-bit sound whose tails simply round away stops dead in runs of exact
// silence; a dithered one fades into a faint hiss up to its final fade-out.
TEST(SoundCharacter, everySoundFadesIntoItsFloorInsteadOfStoppingDead)
{
    constexpr std::size_t FadeIn = 23;
    constexpr std::size_t FadeOut = 331;
    constexpr std::size_t LongestSilence = 441; // 20 ms
    for (const SoundLength& sound : SoundLengths) {
        const std::vector<double> levels = levelsOf(sound.name);
        ASSERT_GT(levels.size(), FadeIn + FadeOut) << sound.name;
        std::size_t run = 0;
        std::size_t longest = 0;
        for (std::size_t i = FadeIn; i < levels.size() - FadeOut; ++i) {
            run = levels[i] == 0.0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_LT(longest, LongestSilence) << sound.name << " falls silent for " << longest << " samples";
    }
}

TEST(SoundCharacter, clickIsOverWithinItsFirstHalf)
{
    const std::vector<double> click = levelsOf("Click");
    ASSERT_FALSE(click.empty());
    const double half = click.size() / SamplesPerSecond / 2.0;
    EXPECT_LT(peak(between(click, half, 2.0 * half)), 0.1 * peak(click));
}

}
}
