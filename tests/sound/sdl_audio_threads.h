#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace tumblekast::test {

// The threads SDL runs to feed an audio device ("SDLAudioP2", ...): none
// once the device is closed and done with.
inline int sdlAudioThreads()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.starts_with("SDLAudio"))
            ++count;
    }
    return count;
}

}
