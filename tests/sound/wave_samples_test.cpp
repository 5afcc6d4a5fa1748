/*
 * Tests waveSamples, which takes a wave file's bytes and returns an optional view of its samples.
 * WaveBuilder assembles RIFF files chunk by chunk, so each case can add, reorder or spoil a chunk.
 * One case places the data among other chunks and compares the samples it gets back. A
 * parameterised suite feeds files that each break one thing and expects no samples. The good files
 * use PCM tag 1, mono, 22050 Hz and 8 bits; each bad file changes one of these or the layout.
 */
#include "wave_samples.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tumblekast {
namespace {

// Builds a wave file chunk by chunk, so that each case can spoil one thing.
class WaveBuilder {
public:
    // Writes the tag, the body's unpadded size in little-endian order, then the body. An odd body
    // gets a pad byte, so "junk" with 3 bytes has size 3 but takes 4 bytes.
    WaveBuilder& chunk(const std::string& tag, const std::vector<std::uint8_t>& body)
    {
        append(tag);
        u32(static_cast<std::uint32_t>(body.size()));
        m_chunks.insert(m_chunks.end(), body.begin(), body.end());
        if (body.size() % 2 != 0)
            m_chunks.push_back(0);
        return *this;
    }

    // Builds the 16-byte fmt body: tag, channels, rate, byte rate, block align and bits. For 22050
    // Hz mono 8-bit, the byte rate is 22050 and the block align is 1.
    WaveBuilder& format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
    {
        std::vector<std::uint8_t> body;
        put(body, tag, 2);
        put(body, channels, 2);
        put(body, rate, 4);
        put(body, rate * channels * bits / 8, 4);
        put(body, channels * bits / 8, 2);
        put(body, bits, 2);
        return chunk("fmt ", body);
    }

    std::vector<std::uint8_t> build() const
    {
        std::vector<std::uint8_t> file { 'R', 'I', 'F', 'F' };
        // The RIFF size counts the "WAVE" tag and every chunk, hence the 4 added.
        put(file, static_cast<std::uint32_t>(4 + m_chunks.size()), 4);
        file.insert(file.end(), { 'W', 'A', 'V', 'E' });
        file.insert(file.end(), m_chunks.begin(), m_chunks.end());
        return file;
    }

private:
    // Little-endian: the lowest byte goes first, and `size` bytes are written.
    static void put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void append(const std::string& tag) { m_chunks.insert(m_chunks.end(), tag.begin(), tag.end()); }
    void u32(std::uint32_t value) { put(m_chunks, value, 4); }

    std::vector<std::uint8_t> m_chunks;
};

const std::vector<std::uint8_t> ThreeSamples { 128, 200, 60 };

TEST(WaveSamples, findsTheDataBehindAnyOtherChunks)
{
    // The odd-sized junk chunk before the data exercises padding, and LIST follows the data.
    const auto file = WaveBuilder().chunk("junk", { 1, 2, 3 }).format(1, 1, 22050, 8).chunk("data", ThreeSamples).chunk("LIST", { 0, 0 }).build();
    const auto samples = waveSamples(file);
    ASSERT_TRUE(samples);
    EXPECT_EQ(std::vector<std::uint8_t>(samples->begin(), samples->end()), ThreeSamples);
}

struct BadFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class UnplayableWave : public testing::TestWithParam<BadFile> {
};

TEST_P(UnplayableWave, givesNoSamples)
{
    EXPECT_FALSE(waveSamples(GetParam().bytes));
}

std::vector<std::uint8_t> truncated(std::vector<std::uint8_t> file)
{
    // Good ends with the 3-byte data chunk plus its pad byte. Dropping two bytes removes the pad
    // and the last sample, so the chunk claims 3 bytes but holds 2.
    file.resize(file.size() - 2);
    return file;
}

std::vector<std::uint8_t> withTag(std::vector<std::uint8_t> file, std::size_t offset, const char* tag)
{
    // Overwrites the four bytes at `offset`: 0 is the "RIFF" tag, 8 is "WAVE".
    std::copy(tag, tag + 4, file.begin() + static_cast<std::ptrdiff_t>(offset));
    return file;
}

const std::vector<std::uint8_t> Good = WaveBuilder().format(1, 1, 22050, 8).chunk("data", ThreeSamples).build();

// Each case takes its test name from the BadFile name. The sixteenBit case uses two data bytes, so
// that its bit depth is its only fault.
INSTANTIATE_TEST_SUITE_P(Cases, UnplayableWave,
    testing::Values(
        BadFile { "empty", {} },
        BadFile { "notRiff", withTag(Good, 0, "RIFX") },
        BadFile { "notWave", withTag(Good, 8, "AVI ") },
        BadFile { "compressed", WaveBuilder().format(2, 1, 22050, 8).chunk("data", ThreeSamples).build() },
        BadFile { "stereo", WaveBuilder().format(1, 2, 22050, 8).chunk("data", ThreeSamples).build() },
        BadFile { "otherRate", WaveBuilder().format(1, 1, 44100, 8).chunk("data", ThreeSamples).build() },
        BadFile { "sixteenBit", WaveBuilder().format(1, 1, 22050, 16).chunk("data", { 0, 0 }).build() },
        BadFile { "dataBeforeFormat", WaveBuilder().chunk("data", ThreeSamples).format(1, 1, 22050, 8).build() },
        BadFile { "noData", WaveBuilder().format(1, 1, 22050, 8).build() },
        BadFile { "dataCutShort", truncated(Good) }),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}
}
