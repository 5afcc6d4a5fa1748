#pragma once

#include "task.h"

#include <string_view>

namespace tumblekast {

// The game's sound effects, by the names of their waves.
class GameSound {
public:
    virtual ~GameSound() = default;

    // With `wait` the task ends when the sound has ended, otherwise as soon
    // as it has started.
    virtual Task<> PlayWave(std::string_view name, bool wait) = 0;
};

}
