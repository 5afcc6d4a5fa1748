#pragma once

#include "audio_sink.h"
#include "sound_files.h"

#include <string>
#include <utility>
#include <vector>

namespace tumblekast::test {

// Writes down what it is asked to do, one line each: "play <samples>" or
// "wait", into a log the test may share with other recorders. A sound ends
// when the test says.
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

    void whenFinished(std::function<void()> finished) override
    {
        m_log.push_back("wait");
        m_finished.push_back(std::move(finished));
    }

    // The sound last played has been heard to its end.
    void endSound()
    {
        for (const std::function<void()>& finished : std::exchange(m_finished, {}))
            finished();
    }

    std::vector<std::uint8_t> lastSamples;

private:
    std::vector<std::string>& m_log;
    std::vector<std::function<void()>> m_finished;
};

// The line the sink writes when the sound `name` is played.
inline std::string played(std::string_view name)
{
    for (const SoundLength& sound : SoundLengths) {
        if (name == sound.name)
            return "play " + std::to_string(samplesIn(sound.milliseconds));
    }
    return "no such sound";
}

}
