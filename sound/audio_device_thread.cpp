#include "audio_device_thread.h"

#include <thread>

namespace tumblekast {

// Made once and never destroyed, so that its queue is still there for a
// command that comes back from SDL while the program is on its way out.
AudioDeviceThread& AudioDeviceThread::instance()
{
    static AudioDeviceThread* const thread = new AudioDeviceThread;
    return *thread;
}

AudioDeviceThread::AudioDeviceThread()
{
    std::thread([this] { run(); }).detach();
}

void AudioDeviceThread::post(std::function<void()> command)
{
    {
        const std::lock_guard lock(m_lock);
        m_commands.push_back(std::move(command));
    }
    m_posted.notify_one();
}

void AudioDeviceThread::run()
{
    std::unique_lock lock(m_lock);
    for (;;) {
        m_posted.wait(lock, [this] { return !m_commands.empty(); });
        const std::function<void()> command = std::move(m_commands.front());
        m_commands.pop_front();
        lock.unlock();
        command();
        lock.lock();
    }
}

}
