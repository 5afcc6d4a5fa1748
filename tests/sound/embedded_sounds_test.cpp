// The fourteen sounds as the program carries them: every file in the one
// layout and format the players expect, of the length designed for it, and
// clean (centred, unclipped, silent at both ends).

#include "sound_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tumblekast::test {
namespace {

constexpr std::size_t HeaderSize = 44; // RIFF header, format chunk, data chunk header
// This counts the whole LIST chunk, its 8-byte header included; the software-name text begins 20
// bytes into it.
constexpr std::size_t InfoChunkSize = 74;

// Each entry of SoundLengths makes one instance, and SetUp reloads its file by name.
class EmbeddedSound : public testing::TestWithParam<SoundLength> {
protected:
    void SetUp() override { m_file = embeddedSound(GetParam().name); }

    std::uint32_t u32(std::size_t offset) const { return littleEndian(offset, 4); }
    std::uint16_t u16(std::size_t offset) const { return static_cast<std::uint16_t>(littleEndian(offset, 2)); }
    std::string tag(std::size_t offset) const { return m_file.mid(static_cast<qsizetype>(offset), 4).toStdString(); }
    int sample(std::size_t index) const { return static_cast<std::uint8_t>(m_file[static_cast<qsizetype>(HeaderSize + index)]); }
    // The data chunk's size field at offset 40 equals the sample count, because 8-bit mono audio
    // uses one byte per sample.
    std::size_t sampleCount() const { return u32(40); }

    QByteArray m_file;

private:
    // Reads bytes from the highest offset down, so bytes 01 02 give 0x0201. Nothing checks bounds
    // here, so each test asserts the file size first.
    std::uint32_t littleEndian(std::size_t offset, int size) const
    {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | static_cast<std::uint8_t>(m_file[static_cast<qsizetype>(offset + i)]);
        return value;
    }
};

TEST_P(EmbeddedSound, hasFormatDataAndInfoChunksInThatOrder)
{
    ASSERT_GT(m_file.size(), static_cast<qsizetype>(HeaderSize + InfoChunkSize)) << "missing or truncated";
    EXPECT_EQ(tag(0), "RIFF");
    // RIFF's size counts every byte after its own 8-byte header.
    EXPECT_EQ(u32(4), m_file.size() - 8);
    EXPECT_EQ(tag(8), "WAVE");
    EXPECT_EQ(tag(12), "fmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(tag(36), "data");

    // RIFF chunks are word-aligned, so an odd count gets one pad byte: 2205 samples pad to 2206,
    // and LIST starts at 44 + 2206 = 2250.
    const std::size_t padded = sampleCount() + sampleCount() % 2;
    const std::size_t info = HeaderSize + padded;
    ASSERT_EQ(static_cast<std::size_t>(m_file.size()), info + InfoChunkSize);
    if (padded != sampleCount()) {
        // The pad byte must hold 128, the silent value of unsigned 8-bit samples.
        EXPECT_EQ(sample(sampleCount()), 128) << "the pad byte";
    }
    EXPECT_EQ(tag(info), "LIST");
    // LIST's size field leaves out its own 8-byte header.
    EXPECT_EQ(u32(info + 4), InfoChunkSize - 8);
    EXPECT_EQ(tag(info + 8), "INFO");
    EXPECT_EQ(tag(info + 12), "ISFT");
    EXPECT_TRUE(m_file.mid(static_cast<qsizetype>(info + 20)).startsWith("Tumblekast soundgen"));
}

TEST_P(EmbeddedSound, isEightBitMonoPcmAt22050Hz)
{
    ASSERT_GE(m_file.size(), static_cast<qsizetype>(HeaderSize));
    EXPECT_EQ(u16(20), 1) << "format tag: PCM";
    EXPECT_EQ(u16(22), 1) << "channels";
    EXPECT_EQ(u32(24), 22050u) << "samples per second";
    // With a block alignment of 1, the bytes per second equal the sample rate.
    EXPECT_EQ(u32(28), 22050u) << "bytes per second";
    EXPECT_EQ(u16(32), 1) << "block alignment";
    EXPECT_EQ(u16(34), 8) << "bits per sample";
}

TEST_P(EmbeddedSound, lastsItsLengthToTheNearestSample)
{
    ASSERT_GE(m_file.size(), static_cast<qsizetype>(HeaderSize));
    EXPECT_EQ(sampleCount(), samplesIn(GetParam().milliseconds));
}

TEST_P(EmbeddedSound, isCentredOnSilenceAndNeverClipped)
{
    ASSERT_GE(static_cast<std::size_t>(m_file.size()), HeaderSize + sampleCount());
    double sum = 0.0;
    int lowest = 255;
    int highest = 0;
    int railRun = 0;
    for (std::size_t i = 0; i < sampleCount(); ++i) {
        const int value = sample(i);
        sum += value;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const bool onRail = value == 0 || value == 255;
        // railRun counts consecutive samples at 0 or 255, so a single touch of a rail passes and
        // two in a row fail as clipping.
        railRun = onRail ? railRun + 1 : 0;
        ASSERT_LT(railRun, 2) << "clipped at sample " << i;
    }
    // The mean must stay within half a step of 128.
    EXPECT_NEAR(sum / sampleCount(), 128.0, 0.5) << "DC offset";
    // Each side must swing more than 40 steps from the centre.
    EXPECT_LT(lowest, 128 - 40) << "too quiet, or not centred on 128";
    EXPECT_GT(highest, 128 + 40) << "too quiet, or not centred on 128";
}

TEST_P(EmbeddedSound, startsAndEndsInSilence)
{
    ASSERT_GE(static_cast<std::size_t>(m_file.size()), HeaderSize + sampleCount());
    EXPECT_EQ(sample(0), 128);
    EXPECT_EQ(sample(sampleCount() - 1), 128);
    // The first and last eight samples must stay within 3 of 128 so that playback starts and stops
    // without a click.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(sample(i), 128, 3) << "jump at the start, sample " << i;
        EXPECT_NEAR(sample(sampleCount() - 1 - i), 128, 3) << "jump at the end, sample " << i;
    }
}

// Each test instance is named after its sound's name.
INSTANTIATE_TEST_SUITE_P(AllFourteen, EmbeddedSound, testing::ValuesIn(SoundLengths),
    [](const testing::TestParamInfo<SoundLength>& info) { return std::string(info.param.name); });

}
}
