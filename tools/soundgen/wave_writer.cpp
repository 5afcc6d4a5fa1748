/*
 * Builds a whole WAVE file in memory. ChunkWriter appends four-character tags and little-endian
 * integers to one byte vector, and the write functions add the format, data and INFO chunks to it
 * in that order. encodeWave writes the RIFF size as zero at first and fills it in only after every
 * chunk is in, since it depends on all of them.
 */
#include "wave_writer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace soundgen {

namespace {

// Exactly 53 characters, so that with its terminating zero the INFO entry
// fills 54 bytes and the whole LIST chunk 74.
constexpr std::string_view Software = "Tumblekast soundgen - synthesized dice and cup sounds";
static_assert(Software.size() == 53);

class ChunkWriter {
public:
    std::vector<std::uint8_t> bytes;

    void tag(std::string_view fourCharacters) { bytes.insert(bytes.end(), fourCharacters.begin(), fourCharacters.end()); }
    void u16(std::uint16_t value) { little(value, 2); }
    void u32(std::uint32_t value) { little(value, 4); }

private:
    // Writes the low byte first; u16(0x1234) pushes 0x34, then 0x12.
    void little(std::uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
};

std::uint8_t toUnsigned8(double sample)
{
    // Silence maps to 128, and each EightBitStep up or down moves one level. A sample of 2.6 steps
    // rounds to 3, giving 131; anything beyond the range clamps to 0 or 255.
    const long level = 128 + std::lround(sample / EightBitStep);
    return static_cast<std::uint8_t>(std::clamp(level, 0L, 255L));
}

void writeFormat(ChunkWriter& out)
{
    out.tag("fmt ");
    out.u32(16);
    out.u16(1); // PCM
    out.u16(1); // mono
    out.u32(SampleRate);
    out.u32(SampleRate); // bytes per second: one byte a sample
    out.u16(1); // block alignment
    out.u16(8); // bits per sample
}

void writeData(ChunkWriter& out, const Samples& samples)
{
    out.tag("data");
    out.u32(static_cast<std::uint32_t>(samples.size()));
    for (const double sample : samples)
        out.bytes.push_back(toUnsigned8(sample));
    // RIFF chunks start on even offsets, so an odd count gets one silent pad byte, which the size
    // written above leaves out.
    if (samples.size() % 2 != 0)
        out.bytes.push_back(128);
}

void writeInfo(ChunkWriter& out)
{
    const std::uint32_t entrySize = static_cast<std::uint32_t>(Software.size() + 1);
    out.tag("LIST");
    // Counts the INFO tag (4), the ISFT tag and size (8) and the entry. With its 54 bytes that is
    // 66, or 74 with the LIST header.
    out.u32(4 + 8 + entrySize);
    out.tag("INFO");
    out.tag("ISFT");
    out.u32(entrySize);
    out.tag(Software);
    out.bytes.push_back(0);
}

}

std::vector<std::uint8_t> encodeWave(const Samples& samples)
{
    ChunkWriter out;
    out.tag("RIFF");
    out.u32(0); // filled in below, once the size is known
    out.tag("WAVE");
    writeFormat(out);
    writeData(out, samples);
    writeInfo(out);
    // The RIFF size leaves out the first 8 bytes, its tag and the size field itself.
    const std::uint32_t riffSize = static_cast<std::uint32_t>(out.bytes.size() - 8);
    for (int i = 0; i < 4; ++i)
        out.bytes[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
    return out.bytes;
}

}
