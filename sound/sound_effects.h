#pragma once

#include "audio_sink.h"

#include <QObject>

#include <functional>
#include <string_view>

namespace tumblekast {

// The game's fourteen sound effects, played by name.
class SoundEffects {
public:
    // `soundOn` is the "Sound effects" option, asked afresh at every call.
    SoundEffects(AudioSink& sink, std::function<bool()> soundOn);

    // Plays the sound `name` ("Shake_3", "Click", ...; any case), cutting off
    // the one still playing, and returns at once. `ended`, when given, is
    // called from the event loop once the sound has been heard to its end.
    // While the option is off nothing at all is played, so a sound already
    // playing finishes; so does an unknown name. `ended` is then called on
    // the next turn of the loop.
    void PlayWave(std::string_view name, std::function<void()> ended = {});

private:
    AudioSink& m_sink;
    std::function<bool()> m_soundOn;
    // The ends of sounds never played are told through the event loop while
    // this lives.
    QObject m_eventLoopContext;
};

}
