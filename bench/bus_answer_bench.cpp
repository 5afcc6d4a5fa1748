// How long a screen reader waits for the game's answers while a first roll of
// six dice animates and sounds. The reader is a thread of the benchmark with
// a bus connection of its own: it asks Qt's AT-SPI bridge in the game for the
// role, the name and the children of the window's objects, one call after
// another, as a reader walking the window does, and notes how long each
// answer took. The bridge answers on the GUI thread, so an answer waits for
// whatever the game does there. The desktop's registry is the tests' stand-in.
// Run it on a real X server with a sound server and a session bus of its own
// (make bench gives it all three).
//
//     bus_answer_bench [rolls]

#include "main_form.h"
#include "message_boxes.h"
#include "sdl_audio_sink.h"
#include "standin_registry.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

using namespace tumblekast;
using namespace tumblekast::test;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Span {
    Clock::time_point begin;
    Clock::time_point end;

    bool overlaps(const Span& other) const { return begin < other.end && other.begin < end; }
    double ms() const { return Milliseconds(end - begin).count(); }
};

// Notes when the game waits for a sound to end. It waits through the event
// loop, so a reader's calls meanwhile should be answered as at any other
// time; the figures tell both apart to show it.
class SoundWaitWatcher final : public AudioSink {
public:
    explicit SoundWaitWatcher(AudioSink& sink)
        : m_sink(sink)
    {
    }

    void play(std::span<const std::uint8_t> samples) override { m_sink.play(samples); }

    void whenFinished(std::function<void()> finished) override
    {
        const Clock::time_point begin = Clock::now();
        m_sink.whenFinished([this, begin, finished = std::move(finished)] {
            waits.push_back({ begin, Clock::now() });
            finished();
        });
    }

    std::vector<Span> waits;

private:
    AudioSink& m_sink;
};

constexpr auto AccessibleInterface = "org.a11y.atspi.Accessible";
// Enough for every object of the window, menus and score sheet included.
constexpr int MostObjects = 400;

// A screen reader on a thread of its own. It first walks the game's objects
// from the program's root, then asks about them in turn until told to stop.
class ScreenReader {
public:
    explicit ScreenReader(const QString& application)
        : m_bus(QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), "screen reader"))
        , m_application(application)
    {
    }

    ~ScreenReader() { QDBusConnection::disconnectFromBus(QStringLiteral("screen reader")); }

    // `walked` is called on the reader's thread once it knows the objects.
    void start(std::function<void()> walked)
    {
        m_thread = std::thread([this, walked = std::move(walked)] { run(walked); });
    }

    bool hasWalked() const { return m_walked; }

    // Answers the reader's last call while it stops; the times it waited.
    std::vector<Span> stop()
    {
        m_running = false;
        while (!m_finished)
            QCoreApplication::processEvents();
        m_thread.join();
        return m_calls;
    }

    qsizetype objects() const { return m_paths.size(); }

private:
    void run(const std::function<void()>& walked)
    {
        walk();
        m_walked = true;
        walked();
        for (qsizetype next = 0; m_running && !m_paths.isEmpty(); ++next) {
            const QString& path = m_paths.at(next % m_paths.size());
            timed([&] { ask(path, QStringLiteral("GetRole")); });
            timed([&] { askName(path); });
            timed([&] { children(path); });
        }
        m_finished = true;
    }

    void walk()
    {
        m_paths = {QLatin1String(AtspiRootPath)};
        for (qsizetype i = 0; i < m_paths.size() && m_paths.size() < MostObjects; ++i) {
            for (const AtspiObjectReference& child : children(m_paths.at(i)))
                m_paths << child.path.path();
        }
    }

    template <typename Call> void timed(Call call)
    {
        const Clock::time_point begin = Clock::now();
        call();
        m_calls.push_back({begin, Clock::now()});
    }

    QDBusMessage ask(const QString& path, const QString& method, const QVariantList& arguments = {},
        const QString& interface = QLatin1String(AccessibleInterface))
    {
        QDBusMessage call = QDBusMessage::createMethodCall(m_application, path, interface, method);
        call.setArguments(arguments);
        return m_bus.call(call);
    }

    void askName(const QString& path)
    {
        ask(path, QStringLiteral("Get"), {QLatin1String(AccessibleInterface), QStringLiteral("Name")},
            QStringLiteral("org.freedesktop.DBus.Properties"));
    }

    QList<AtspiObjectReference> children(const QString& path)
    {
        const QDBusReply<QList<AtspiObjectReference>> reply = ask(path, QStringLiteral("GetChildren"));
        return reply.isValid() ? reply.value() : QList<AtspiObjectReference>{};
    }

    QDBusConnection m_bus;
    QString m_application;
    QStringList m_paths;
    std::thread m_thread;
    std::vector<Span> m_calls;
    std::atomic<bool> m_walked = false;
    std::atomic<bool> m_running = true;
    std::atomic<bool> m_finished = false;
};

struct Figures {
    double median = 0;
    double worst = 0;
    double worstOutsideSoundWaits = 0;
};

Figures figuresOf(const std::vector<Span>& calls, const std::vector<Span>& soundWaits)
{
    Figures figures;
    std::vector<double> waits;
    for (const Span& call : calls) {
        waits.push_back(call.ms());
        figures.worst = std::max(figures.worst, call.ms());
        const bool duringSound = std::ranges::any_of(soundWaits, [&call](const Span& wait) { return call.overlaps(wait); });
        if (!duringSound)
            figures.worstOutsideSoundWaits = std::max(figures.worstOutsideSoundWaits, call.ms());
    }
    if (!waits.empty()) {
        std::ranges::nth_element(waits, waits.begin() + waits.size() / 2);
        figures.median = waits[waits.size() / 2];
    }
    return figures;
}

// Runs the event loop as the game's own runs, until `quit` is called (from
// any thread) or `limit` has passed. The test library's waits would not do:
// they pause for 10 ms between rounds, and every call would wait for that.
void runEventLoop(std::chrono::milliseconds limit, const std::function<void(std::function<void()> quit)>& arrange = {})
{
    QEventLoop loop;
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    if (arrange)
        arrange([&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
    loop.exec();
}

// One first roll of a fresh window, with a reader asking all along; false if
// the window never showed or the roll never ended.
bool rollOnce(const QString& application, MessageBoxes& boxes, AudioSink& audio, std::vector<Span>& calls,
    std::vector<Span>& soundWaits)
{
    constexpr auto Limit = std::chrono::seconds(30);
    SoundWaitWatcher watcher(audio);
    // A fresh window each time: its first roll brings in all six dice, with
    // the longest shake.
    TMainForm form(boxes, watcher);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    ScreenReader reader(application);
    runEventLoop(Limit, [&reader](std::function<void()> quit) { reader.start(quit); });
    if (!reader.hasWalked()) {
        reader.stop();
        return false;
    }
    // The calls of a game at rest, to tell the roll's share from the bus's.
    runEventLoop(std::chrono::milliseconds(500));
    bool rested = false;
    const Clock::time_point began = Clock::now();
    runEventLoop(Limit, [&form, &rested](std::function<void()> quit) {
        QObject::connect(&form, &TMainForm::inputHandled, &form, [&rested, quit] {
            rested = true;
            quit();
        });
        form.BtnRoll->click();
    });
    const double rollMs = Milliseconds(Clock::now() - began).count();
    std::vector<Span> rollCalls = reader.stop();
    // A call that was answered before the click waited for the game at rest.
    const auto answeredAtRest = [began](const Span& call) { return call.end < began; };
    const auto rollStart = std::ranges::find_if_not(rollCalls, answeredAtRest);
    const Figures atRest = figuresOf({rollCalls.begin(), rollStart}, {});
    rollCalls.erase(rollCalls.begin(), rollStart);
    const Figures figures = figuresOf(rollCalls, watcher.waits);
    std::printf("at rest: median %.2f ms, worst %.1f ms; first roll took %.0f ms; %zu calls on %lld objects: median "
                "%.2f ms, worst %.1f ms, worst outside waited sounds %.1f ms\n",
        atRest.median, atRest.worst, rollMs, rollCalls.size(), static_cast<long long>(reader.objects()),
        figures.median, figures.worst, figures.worstOutsideSoundWaits);
    calls.insert(calls.end(), rollCalls.begin(), rollCalls.end());
    soundWaits.insert(soundWaits.end(), watcher.waits.begin(), watcher.waits.end());
    return rested;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rolls = argc > 1 ? std::atoi(argv[1]) : 5;
    StandinRegistry registry;
    if (const QString problem = registry.waitUntilLive(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    DesktopMessageBoxes boxes;
    const std::unique_ptr<AudioSink> audio = openSystemAudio();
    std::vector<Span> calls;
    std::vector<Span> soundWaits;
    for (int roll = 0; roll < rolls; ++roll) {
        if (!rollOnce(registry.application(), boxes, *audio, calls, soundWaits)) {
            std::fprintf(stderr, "the window did not show, or the roll did not end\n");
            return 1;
        }
    }
    const Figures figures = figuresOf(calls, soundWaits);
    std::printf("over %d rolls: median %.2f ms, worst %.1f ms, worst outside waited sounds %.1f ms (worst allowed: 20 "
                "ms)\n",
        rolls, figures.median, figures.worst, figures.worstOutsideSoundWaits);
    return 0;
}
