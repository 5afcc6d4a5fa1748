#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tumblekast {

// The samples of a RIFF WAVE file in the one format the sound effects come
// in: PCM, one channel, 22,050 samples a second, 8 bits unsigned. Nothing for
// a file that is damaged or in any other format. The span points into `file`.
std::optional<std::span<const std::uint8_t>> waveSamples(std::span<const std::uint8_t> file);

}
