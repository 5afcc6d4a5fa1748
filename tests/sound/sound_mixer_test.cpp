// What the audio thread hands the device: the newest sound from its start,
// and where it cuts another off, no step a speaker would click at.

#include "sound_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tumblekast {
namespace {

using Samples = std::vector<std::uint8_t>;

// A loud square wave that starts and ends at silence: a sound that is cut
// off in mid-swing would jump by 100.
Samples squareWave(std::size_t length)
{
    Samples samples(length, 128);
    for (std::size_t i = 1; i + 1 < length; ++i)
        samples[i] = (i / 10) % 2 == 0 ? 228 : 28;
    return samples;
}

Samples next(SoundMixer& mixer, std::size_t count)
{
    Samples buffer(count);
    mixer.fill(buffer);
    return buffer;
}

int largestStep(const Samples& samples)
{
    int largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(SoundMixer, handsTheSoundFromItsStartThenSilence)
{
    SoundMixer mixer;
    const Samples sound { 128, 150, 100, 128 };
    mixer.start(sound);
    Samples buffer(6);
    EXPECT_TRUE(mixer.fill(buffer)) << "the sound begins in this buffer";
    EXPECT_EQ(buffer, (Samples { 128, 150, 100, 128, 128, 128 }));
    EXPECT_EQ(mixer.silentSamples(), 2u);
    EXPECT_FALSE(mixer.fill(buffer));
    EXPECT_EQ(mixer.silentSamples(), 8u);
}

TEST(SoundMixer, aSoundStartedBeforeTheLastOneBeganPlaysFromItsStart)
{
    SoundMixer mixer;
    mixer.start({ 200, 200 });
    mixer.start({ 128, 60 });
    EXPECT_EQ(next(mixer, 2), (Samples { 128, 60 }));
}

TEST(SoundMixer, aSoundCutOffFadesInsteadOfStoppingDead)
{
    SoundMixer mixer;
    mixer.start(squareWave(2000));
    Samples heard = next(mixer, 515);
    mixer.start(Samples(500, 128));
    EXPECT_EQ(mixer.silentSamples(), 0u);
    const Samples after = next(mixer, 500);
    heard.insert(heard.end(), after.begin(), after.end());
    EXPECT_LE(largestStep(heard), 200) << "the square wave's own swing";
    const std::size_t cut = 515;
    EXPECT_NE(heard[cut], 128) << "stopped dead at the cut";
    EXPECT_LE(std::abs(heard[cut] - heard[cut - 1]), 10) << "jumped at the cut";
    EXPECT_EQ(heard.back(), 128) << "never faded out";
}

TEST(SoundMixer, countsTheSilenceBeforeAnySound)
{
    SoundMixer mixer;
    EXPECT_EQ(next(mixer, 3), (Samples { 128, 128, 128 }));
    EXPECT_EQ(mixer.silentSamples(), 3u);
}

}
}
