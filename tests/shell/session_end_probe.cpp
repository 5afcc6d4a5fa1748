// The game as the program runs it, with the session's end wired as in main:
// it switches "Sort dice automatically" on through the menu, opens the box
// its first argument names, prints "Ready:" and the caption of the box that
// is open, and then waits for the session to end. With "rolling" for a box it
// rolls instead, and prints "Ready: rolling" as the roll's first sound starts.
// With "session" among the other arguments it tells the application to quit,
// as Qt's session management does when the session manager orders it to die.
// After the window has closed it prints what the game booked in the "1 pair"
// row, and it returns what the program would.
//
// Its sounds go nowhere, unless an argument says "audio=" and where: "system"
// (the computer's, through SDL), or a stand-in for SDL whose start
// ("start-held") or closing of the device ("closing-held") holds the device's
// thread for good, as a sound server that has stopped holds it.
#include "event_loop_clock.h"
#include "score_sheet.h"
#include "sdl_audio_api.h"
#include "sdl_audio_sink.h"
#include "session_end.h"
#include "test_doubles.h"

#include <QApplication>
#include <QTextStream>
#include <QToolButton>

#include <unistd.h>

using namespace tumblekast;

namespace {

constexpr int OnePairRow = 9;

void reportReady(const QString& what)
{
    QTextStream(stdout) << "Ready: " << what << Qt::endl;
}

// Passes the sounds on, and reports the first.
class FirstSoundReported final : public AudioSink {
public:
    explicit FirstSoundReported(std::unique_ptr<AudioSink> sink)
        : m_sink(std::move(sink))
    {
    }

    void play(std::span<const std::uint8_t> samples) override
    {
        m_sink->play(samples);
        if (!std::exchange(m_reported, true))
            reportReady(QStringLiteral("rolling"));
    }

    void whenFinished(std::function<void()> finished) override { m_sink->whenFinished(std::move(finished)); }

private:
    std::unique_ptr<AudioSink> m_sink;
    bool m_reported = false;
};

enum class Held { Start, Closing };
Held held = Held::Start;

[[noreturn]] void holdForGood()
{
    for (;;)
        ::pause();
}

// Opens a device that never asks for samples, so that it closes only when
// the sink ends.
SdlAudioApi heldSdl()
{
    SdlAudioApi api;
    api.SetHint = [](const char*, const char*) { return SDL_TRUE; };
    api.InitSubSystem = [](Uint32) {
        if (held == Held::Start)
            holdForGood();
        return 0;
    };
    api.QuitSubSystem = [](Uint32) {};
    api.OpenAudioDevice = [](const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int) -> SDL_AudioDeviceID { return 1; };
    api.CloseAudioDevice = [](SDL_AudioDeviceID) {
        if (held == Held::Closing)
            holdForGood();
    };
    api.PauseAudioDevice = [](SDL_AudioDeviceID, int) {};
    api.GetAudioDeviceStatus = [](SDL_AudioDeviceID) { return SDL_AUDIO_PLAYING; };
    api.TLSCleanup = [] {};
    return api;
}

std::unique_ptr<AudioSink> audioFor(const QString& where)
{
    if (where == u"system")
        return openSystemAudio();
    if (where.isEmpty())
        return std::make_unique<test::SilentAudio>();
    held = where == u"start-held" ? Held::Start : Held::Closing;
    static const SdlAudioApi sdl = heldSdl();
    static EventLoopClock clock;
    return std::make_unique<SdlAudioSink>(&sdl, clock);
}

// The game lets waiting events in before it acts, so the report may come
// before the box has opened; it then waits for the box.
void reportBox(bool boxExpected, bool endSessionAtOnce)
{
    const QWidget* box = QApplication::activeModalWidget();
    if (boxExpected && !box) {
        QMetaObject::invokeMethod(qApp, [=] { reportBox(boxExpected, endSessionAtOnce); }, Qt::QueuedConnection);
        return;
    }
    reportReady(box ? box->windowTitle() : QStringLiteral("no box"));
    if (endSessionAtOnce) {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    }
}

// Every box is modal: the call that opens it returns only once it is
// answered, so the report is queued first and runs inside the box's loop.
void openBox(TMainForm& form, const QString& box, bool endSessionAtOnce)
{
    if (box == u"rolling") {
        form.BtnRoll->click();
        return;
    }
    const bool boxExpected = box != u"none";
    QMetaObject::invokeMethod(qApp, [=] { reportBox(boxExpected, endSessionAtOnce); }, Qt::QueuedConnection);
    if (box == u"scratch") {
        form.BtnRoll->click();
        form.scoreSheet().categoryButton(OnePairRow)->click();
    } else if (box == u"about") {
        form.MainMenuHelpAbout->trigger();
    } else if (box == u"information") {
        form.MainMenuGameNewLocalGame->trigger();
    }
}

}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString box = arguments.value(1);
    const bool endSessionAtOnce = arguments.contains(u"session");
    const QString audioPrefix = QStringLiteral("audio=");
    const QStringList audioArguments = arguments.filter(audioPrefix);
    const QString where = audioArguments.isEmpty() ? QString() : audioArguments.first().mid(audioPrefix.size());
    SessionEnd sessionEnd;
    DesktopMessageBoxes boxes;
    const std::unique_ptr<AudioSink> audio = box == u"rolling" ? std::make_unique<FirstSoundReported>(audioFor(where)) : audioFor(where);
    // No pair among them, so that "1 pair" asks whether to scratch.
    std::deque<int> faces { 1, 2, 3, 4, 5, 6 };
    TMainForm form(boxes, *audio, [&faces] { return std::make_unique<test::QueuedFaces>(faces); });
    boxes.setOwner(&form);
    sessionEnd.setWindow(&form);
    form.show();
    form.MainMenuOptionsSortDiceAutomatically->trigger();
    QMetaObject::invokeMethod(qApp, [&] { openBox(form, box, endSessionAtOnce); }, Qt::QueuedConnection);
    const int status = application.exec();
    QTextStream(stdout) << "Booked 1 pair: " << form.game().state().Score[OnePairRow] << Qt::endl;
    return status;
}
