#pragma once

#include "audio_sink.h"

#include <string>
#include <vector>

namespace tumblekast::test {

// Writes down what it is asked to do, one line each: "play <samples>" or
// "wait". An optional shared log lets a test interleave other events.
class FakeAudioSink final : public AudioSink {
public:
    explicit FakeAudioSink(std::vector<std::string>& log)
        : m_log(log)
    {
    }

    void play(std::span<const std::uint8_t> samples) override
    {
        lastSamples.assign(samples.begin(), samples.end());
        m_log.push_back("play " + std::to_string(samples.size()));
    }

    void waitUntilFinished() override { m_log.push_back("wait"); }

    std::vector<std::uint8_t> lastSamples;

private:
    std::vector<std::string>& m_log;
};

}
