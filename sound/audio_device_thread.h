#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace tumblekast {

// The one thread of the process that opens, starts, asks after and closes
// the audio device, running the commands it is given one after another in
// their order. SDL 2 does not let a device be closed on one thread while
// another opens one, and closing takes as long as the sound server's buffer
// (well over a second with some servers): here it neither races an opening
// nor holds the thread that asked for it.
//
// Nothing waits for it, and it is never ended: a sound server that has
// stopped can hold it inside SDL for good, and the program must end all the
// same. Its commands keep alive whatever they use.
class AudioDeviceThread {
public:
    // Started on first use.
    static AudioDeviceThread& instance();

    AudioDeviceThread(const AudioDeviceThread&) = delete;
    AudioDeviceThread& operator=(const AudioDeviceThread&) = delete;

    // From any thread; returns at once.
    void post(std::function<void()> command);

private:
    AudioDeviceThread();
    ~AudioDeviceThread() = delete;
    [[noreturn]] void run();

    std::mutex m_lock;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_commands;
};

}
