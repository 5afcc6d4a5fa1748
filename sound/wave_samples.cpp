/*
 * Finds the sample bytes of a RIFF WAVE file by walking its chunks from offset 12: a fmt chunk
 * must be seen and pass the format check before the first data chunk, whose body is returned as a
 * span into the input. A bounds-checking reader keeps every read inside the bytes, and any damaged
 * or unsupported layout yields nothing.
 */
#include "wave_samples.h"

#include <string_view>

namespace tumblekast {

namespace {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    {
    }

    // Written as a subtraction so that offset plus size can never overflow.
    bool has(std::size_t offset, std::size_t size) const { return offset <= m_bytes.size() && size <= m_bytes.size() - offset; }

    bool tagAt(std::size_t offset, std::string_view tag) const
    {
        return has(offset, 4) && std::string_view(reinterpret_cast<const char*>(m_bytes.data() + offset), 4) == tag;
    }

    // Reads from the highest byte down; for example, the bytes 22 56 00 00 give 0x5622, which is
    // 22050.
    std::uint32_t littleEndianAt(std::size_t offset, int size) const
    {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | m_bytes[offset + i];
        return value;
    }

    std::span<const std::uint8_t> slice(std::size_t offset, std::size_t size) const { return m_bytes.subspan(offset, size); }

private:
    std::span<const std::uint8_t> m_bytes;
};

bool isPlayableFormat(const ByteReader& file, std::size_t body, std::uint32_t size)
{
    constexpr std::uint32_t Pcm = 1;
    // Offsets 0, 2, 4 and 14 of the fmt body hold the format tag, channel count, sample rate and
    // bits per sample.
    return size >= 16 && file.littleEndianAt(body, 2) == Pcm && file.littleEndianAt(body + 2, 2) == 1
        && file.littleEndianAt(body + 4, 4) == SampleRate && file.littleEndianAt(body + 14, 2) == 8;
}

}

std::optional<std::span<const std::uint8_t>> waveSamples(std::span<const std::uint8_t> bytes)
{
    const ByteReader file(bytes);
    if (!file.tagAt(0, "RIFF") || !file.tagAt(8, "WAVE"))
        return std::nullopt;
    bool formatSeen = false;
    // Chunks follow one another, each padded to an even length.
    for (std::size_t chunk = 12; file.has(chunk, 8);) {
        const std::uint32_t size = file.littleEndianAt(chunk + 4, 4);
        const std::size_t body = chunk + 8;
        if (!file.has(body, size))
            return std::nullopt;
        if (file.tagAt(chunk, "fmt ")) {
            if (!isPlayableFormat(file, body, size))
                return std::nullopt;
            formatSeen = true;
        } else if (file.tagAt(chunk, "data")) {
            if (!formatSeen)
                return std::nullopt;
            return file.slice(body, size);
        }
        chunk = body + size + size % 2;
    }
    return std::nullopt;
}

}
