#pragma once

#include "audio_sink.h"

#include <functional>
#include <string_view>

namespace tumblekast {

// The game's fourteen sound effects, played by name.
class SoundEffects {
public:
    // `soundOn` is the "Sound effects" option, asked afresh at every call.
    SoundEffects(AudioSink& sink, std::function<bool()> soundOn);

    // Plays the sound `name` ("Shake_3", "Click", ...; any case), cutting off
    // the one still playing. With `wait` the call returns when the sound has
    // ended, otherwise at once. While the option is off nothing at all
    // happens, so a sound already playing finishes; so does an unknown name.
    void PlayWave(std::string_view name, bool wait);

private:
    AudioSink& m_sink;
    std::function<bool()> m_soundOn;
};

}
