// How long the game leaves a screen reader's call unanswered while a first
// roll of six dice animates and sounds. The accessibility bus hands its calls
// to the GUI thread as queued calls; a thread of this benchmark queues one
// such call after another and notes how long each waited for its answer.
// Run it on a real X server with a sound server (make bench does both).
//
//     bus_answer_bench [rolls]

#include "main_form.h"
#include "message_boxes.h"
#include "sdl_audio_sink.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace tumblekast;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Queues a call to the GUI thread as soon as the last one was answered, and
// keeps the longest wait.
class CallProbe {
public:
    explicit CallProbe(QObject* guiObject)
        : m_guiObject(guiObject)
    {
    }

    void start()
    {
        m_running = true;
        m_thread = std::thread([this] { run(); });
    }

    // Answers whatever the probe still asks while it stops.
    double stop()
    {
        m_running = false;
        while (!m_finished)
            QCoreApplication::processEvents();
        m_thread.join();
        return m_longest;
    }

private:
    void run()
    {
        while (m_running) {
            const Clock::time_point asked = Clock::now();
            std::atomic<bool> answered = false;
            QMetaObject::invokeMethod(m_guiObject, [&answered] { answered = true; }, Qt::QueuedConnection);
            while (!answered)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            m_longest = std::max(m_longest, Milliseconds(Clock::now() - asked).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_finished = true;
    }

    QObject* m_guiObject;
    std::thread m_thread;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_finished = false;
    double m_longest = 0;
};

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rolls = argc > 1 ? std::atoi(argv[1]) : 5;
    DesktopMessageBoxes boxes;
    const std::unique_ptr<AudioSink> audio = openSystemAudio();
    for (int roll = 0; roll < rolls; ++roll) {
        // A fresh window each time: its first roll brings in all six dice,
        // with the longest shake.
        TMainForm form(boxes, *audio);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        QObject answerer;
        CallProbe probe(&answerer);
        const Clock::time_point began = Clock::now();
        probe.start();
        form.BtnRoll->click();
        const double rollMs = Milliseconds(Clock::now() - began).count();
        std::printf("first roll with animation and sound took %.0f ms; longest unanswered call %.1f ms\n", rollMs,
            probe.stop());
    }
    return 0;
}
