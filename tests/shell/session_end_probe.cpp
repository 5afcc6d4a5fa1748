// The game as the program runs it, with the session's end wired as in main:
// it switches "Sort dice automatically" on through the menu, opens the box
// its argument names, prints "Ready:" and the caption of the box that is
// open, and then waits for the session to end. With "session" as its second
// argument it tells the application to quit, as Qt's session management does
// when the session manager orders it to die. After the window has closed it prints what the game booked in
// the "1 pair" row, and it returns what the program would.
#include "score_sheet.h"
#include "session_end.h"
#include "test_doubles.h"

#include <QApplication>
#include <QTextStream>
#include <QToolButton>

using namespace tumblekast;

namespace {

constexpr int OnePairRow = 9;

// The game lets waiting events in before it acts, so the report may come
// before the box has opened; it then waits for the box.
void reportReady(bool boxExpected, bool endSessionAtOnce)
{
    const QWidget* box = QApplication::activeModalWidget();
    if (boxExpected && !box) {
        QMetaObject::invokeMethod(qApp, [=] { reportReady(boxExpected, endSessionAtOnce); }, Qt::QueuedConnection);
        return;
    }
    QTextStream out(stdout);
    out << "Ready: " << (box ? box->windowTitle() : QStringLiteral("no box")) << Qt::endl;
    if (endSessionAtOnce) {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    }
}

// Every box is modal: the call that opens it returns only once it is
// answered, so the report is queued first and runs inside the box's loop.
void openBox(TMainForm& form, const QString& box, bool endSessionAtOnce)
{
    const bool boxExpected = box != u"none";
    QMetaObject::invokeMethod(qApp, [=] { reportReady(boxExpected, endSessionAtOnce); }, Qt::QueuedConnection);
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
    const QString box = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool endSessionAtOnce = argc > 2 && QByteArrayView(argv[2]) == "session";
    SessionEnd sessionEnd;
    DesktopMessageBoxes boxes;
    test::SilentAudio audio;
    // No pair among them, so that "1 pair" asks whether to scratch.
    std::deque<int> faces { 1, 2, 3, 4, 5, 6 };
    TMainForm form(boxes, audio, [&faces] { return std::make_unique<test::QueuedFaces>(faces); });
    boxes.setOwner(&form);
    sessionEnd.setWindow(&form);
    form.show();
    form.MainMenuOptionsSortDiceAutomatically->trigger();
    QMetaObject::invokeMethod(qApp, [&] { openBox(form, box, endSessionAtOnce); }, Qt::QueuedConnection);
    const int status = application.exec();
    QTextStream(stdout) << "Booked 1 pair: " << form.game().state().Score[OnePairRow] << Qt::endl;
    return status;
}
