#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tumblekast {

// Samples a second of the sound effects, and so of the sound device.
constexpr std::uint32_t SampleRate = 22050;

// The samples of a RIFF WAVE file in the one format the sound effects come
// in: PCM, one channel, `SampleRate` samples a second, 8 bits unsigned.
// Nothing for a file that is damaged or in any other format. The span points
// into `file`.
std::optional<std::span<const std::uint8_t>> waveSamples(std::span<const std::uint8_t> file);

}
