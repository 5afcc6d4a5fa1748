#include "audio_device_thread.h"

namespace tumblekast {

AudioDeviceThread::AudioDeviceThread()
    : m_thread([this] { run(); })
{
}

AudioDeviceThread::~AudioDeviceThread()
{
    {
        const std::lock_guard lock(m_lock);
        m_ending = true;
    }
    m_posted.notify_one();
    m_thread.join();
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
        m_posted.wait(lock, [this] { return m_ending || !m_commands.empty(); });
        if (m_commands.empty())
            return;
        const std::function<void()> command = std::move(m_commands.front());
        m_commands.pop_front();
        lock.unlock();
        command();
        lock.lock();
    }
}

}
