#pragma once

#include "dsp.h"

#include <cstdint>
#include <vector>

namespace soundgen {

// The sound as a RIFF WAVE file of 8-bit unsigned mono PCM at SampleRate:
// the format chunk, the data chunk (padded to an even length) and, last, a
// 74-byte LIST chunk whose INFO names this generator as the software.
std::vector<std::uint8_t> encodeWave(const Samples& samples);

}
