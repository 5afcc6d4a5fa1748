#include "pulse_audio_server.h"
#include "test_doubles.h"
#include "version.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <signal.h>

using namespace tumblekast::test;

// The session ends under the running game, with an option changed through the
// menu: a desktop or a terminal sends a signal, or the application is told to
// quit, as Qt's X11 session management tells it when the session manager
// orders it to die (its save request is main_form_test's). The game ends as
// Exit ends it, whatever box is open:
// status 0, the box answered as its cancel button would, the settings written.
//
// The game runs in a helper program of its own, copied into a folder of the
// test's own so that its settings file lies beside it.
//
// Nor does the end wait for the sound: whatever the sound device does when
// the session ends during an animated roll, the settings are written and the
// program ends, printing nothing.
class SessionEndTest : public QObject {
    Q_OBJECT

private slots:
    void signalsEndTheGameAsExitDoes_data();
    void signalsEndTheGameAsExitDoes();
    void orderToQuitEndsTheGameAsExitDoes_data();
    void orderToQuitEndsTheGameAsExitDoes();
    void displayGoingAwayKeepsWhatTheWindowShowed_data();
    void displayGoingAwayKeepsWhatTheWindowShowed();
    void endDuringARollDoesNotWaitForTheSoundDevice_data();
    void endDuringARollDoesNotWaitForTheSoundDevice();
    void endDuringARollDoesNotWaitForTheSoundServer_data();
    void endDuringARollDoesNotWaitForTheSoundServer();

private:
    struct Ending {
        bool finished;
        QProcess::ExitStatus exitStatus;
        int exitCode;
        QByteArray output;
        QByteArray errors;
    };

    void addBoxRows(const QString& ending, const QList<int>& signalNumbers);
    void checkEnding(const QList<int>& signalNumbers, const QStringList& arguments, const QString& caption);
    void checkEndingDuringARoll(const QString& audio, const QProcessEnvironment& environment);
    // Starts the helper, waits until it reports the box it names open, then
    // ends the session with `end`.
    Ending runUntilEnded(const QString& folder, const QStringList& arguments, const QString& caption,
        const std::function<void(QProcess&)>& end, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
};

namespace {

// Animation off, so that the roll before the scratch question is quick.
const QByteArray SettingsBefore = "[Form]\nLeft=100\nTop=50\nHeight=500\n[Options]\nAnimateDice=0\n[Other]\nA=b\n";
const QByteArray SettingsAfter = "[Form]\nLeft=100\nTop=50\nHeight=500\n[Options]\nAnimateDice=0\nAutoSort=1\nSoundFX=1\nMusic=0\n"
                                 "[Other]\nA=b\n";
// Animation on, for a roll that takes its time.
const QByteArray AnimatedSettingsBefore = QByteArray(SettingsBefore).replace("AnimateDice=0", "AnimateDice=1");
const QByteArray AnimatedSettingsAfter = QByteArray(SettingsAfter).replace("AnimateDice=0", "AnimateDice=1");

struct Box {
    const char* argument;
    const char* row;
    const char* caption;
};

constexpr std::array<Box, 4> Boxes { {
    { "none", "no box", "no box" },
    { "scratch", "scratch question", "Confirm" },
    { "about", "About dialog", "About" },
    { "information", "information box", "Information" },
} };

// Reads what the helper prints until it has printed a whole first line.
QByteArray firstLine(QProcess& process, QByteArray& output)
{
    while (!output.contains('\n') && process.waitForReadyRead(20000))
        output += process.readAllStandardOutput();
    return output.left(output.indexOf('\n'));
}

}

void SessionEndTest::addBoxRows(const QString& ending, const QList<int>& signalNumbers)
{
    for (const Box& box : Boxes) {
        QTest::addRow("%s, %s open", qPrintable(ending), box.row)
            << signalNumbers << QStringList { QLatin1String(box.argument) } << QString::fromLatin1(box.caption);
    }
}

void SessionEndTest::signalsEndTheGameAsExitDoes_data()
{
    QTest::addColumn<QList<int>>("signalNumbers");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("caption");

    addBoxRows(QStringLiteral("SIGTERM"), { SIGTERM });
    addBoxRows(QStringLiteral("SIGHUP"), { SIGHUP });
    addBoxRows(QStringLiteral("SIGINT"), { SIGINT });
    // Ctrl+C pressed again, the terminal closed and the desktop logging out,
    // all before the game has handled the first.
    QTest::newRow("SIGINT, SIGINT, SIGHUP and SIGTERM, scratch question open")
        << QList<int> { SIGINT, SIGINT, SIGHUP, SIGTERM } << QStringList { QStringLiteral("scratch") } << QStringLiteral("Confirm");
}

void SessionEndTest::signalsEndTheGameAsExitDoes()
{
    QFETCH(QList<int>, signalNumbers);
    QFETCH(QStringList, arguments);
    QFETCH(QString, caption);
    checkEnding(signalNumbers, arguments, caption);
}

void SessionEndTest::orderToQuitEndsTheGameAsExitDoes_data()
{
    QTest::addColumn<QList<int>>("signalNumbers");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("caption");

    for (const Box& box : Boxes) {
        QTest::addRow("%s open", box.row)
            << QList<int> {} << QStringList { QLatin1String(box.argument), QStringLiteral("session") } << QString::fromLatin1(box.caption);
    }
}

void SessionEndTest::orderToQuitEndsTheGameAsExitDoes()
{
    QFETCH(QList<int>, signalNumbers);
    QFETCH(QStringList, arguments);
    QFETCH(QString, caption);
    checkEnding(signalNumbers, arguments, caption);
}

SessionEndTest::Ending SessionEndTest::runUntilEnded(const QString& folder, const QStringList& arguments,
    const QString& caption, const std::function<void(QProcess&)>& end, const QProcessEnvironment& environment)
{
    const QString probe = QDir(folder).filePath(QStringLiteral("session_end_probe"));
    if (!QFile::copy(QStringLiteral(SESSION_END_PROBE), probe))
        qFatal("cannot copy the helper");
    QProcess process;
    process.setProcessEnvironment(environment);
    // Whoever started the test may have left these signals ignored (a job
    // started in the background ignores SIGINT); the game keeps them so.
    process.setChildProcessModifier([] {
        for (const int number : { SIGTERM, SIGHUP, SIGINT })
            std::signal(number, SIG_DFL);
    });
    process.start(probe, arguments);
    QByteArray output;
    const QString ready = QString::fromLocal8Bit(firstLine(process, output));
    if (ready == QStringLiteral("Ready: ") + caption)
        end(process);
    else
        qWarning() << "the helper said" << ready << process.readAllStandardError();
    const bool finished = process.waitForFinished(20000);
    output += process.readAllStandardOutput();
    return { finished, process.exitStatus(), process.exitCode(), output, process.readAllStandardError() };
}

void SessionEndTest::checkEnding(const QList<int>& signalNumbers, const QStringList& arguments, const QString& caption)
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = folder.filePath(QStringLiteral("Tumblekast.ini"));
    writeFile(settings, SettingsBefore);

    const Ending ending = runUntilEnded(folder.path(), arguments, caption, [&](QProcess& process) {
        for (const int number : signalNumbers)
            ::kill(pid_t(process.processId()), number);
    });

    QVERIFY2(ending.finished, "the helper did not end");
    QCOMPARE(ending.exitStatus, QProcess::NormalExit);
    QCOMPARE(ending.exitCode, 0);
    // A scratch question left without an answer books nothing.
    QVERIFY2(ending.output.endsWith("Booked 1 pair: -1\n"), ending.output.constData());
    QCOMPARE(readFile(settings), SettingsAfter);
}

// The toolkit ends the program with status 1 as soon as it finds the X
// server gone, but lets it write the settings on the way out. Nothing shows
// an error box then: the error goes to standard error.
void SessionEndTest::displayGoingAwayKeepsWhatTheWindowShowed_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("writable");

    QTest::newRow("no box open") << QStringLiteral("none") << QStringLiteral("no box") << true;
    QTest::newRow("scratch question open") << QStringLiteral("scratch") << QStringLiteral("Confirm") << true;
    QTest::newRow("a folder where the file belongs") << QStringLiteral("none") << QStringLiteral("no box") << false;
}

void SessionEndTest::displayGoingAwayKeepsWhatTheWindowShowed()
{
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(bool, writable);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("no Xvfb to take away under the game");
    QProcess server;
    // Xvfb picks a free display and names it once it takes clients.
    server.start(xvfb, { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                           QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24") });
    QByteArray serverOutput;
    const QByteArray display = firstLine(server, serverOutput).trimmed();
    QVERIFY2(!display.isEmpty(), server.readAllStandardError().constData());

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = folder.filePath(QStringLiteral("Tumblekast.ini"));
    if (writable)
        writeFile(settings, SettingsBefore);
    else
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Tumblekast.ini")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(display));

    const Ending ending = runUntilEnded(folder.path(), { box }, caption, [&](QProcess&) {
        server.terminate();
        server.waitForFinished(20000);
    }, environment);

    QCOMPARE(ending.exitStatus, QProcess::NormalExit);
    QCOMPARE(ending.exitCode, 1);
    QVERIFY2(ending.errors.contains("The X11 connection broke"), ending.errors.constData());
    const QByteArray error = QStringLiteral("%1: Unable to write to %2.\n").arg(QLatin1String(tumblekast::ApplicationTitle), settings).toLocal8Bit();
    QCOMPARE(ending.errors.contains(error), !writable);
    if (writable)
        QCOMPARE(readFile(settings), SettingsAfter);
    else
        QVERIFY(QFileInfo(settings).isDir());
}

// SIGTERM as the roll's first sound starts.
void SessionEndTest::checkEndingDuringARoll(const QString& audio, const QProcessEnvironment& environment)
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = folder.filePath(QStringLiteral("Tumblekast.ini"));
    writeFile(settings, AnimatedSettingsBefore);

    // Qt complains on standard error without a runtime folder of the user's.
    QProcessEnvironment withRuntimeFolder = environment;
    withRuntimeFolder.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    const QStringList arguments { QStringLiteral("rolling"), QStringLiteral("audio=") + audio };
    const Ending ending = runUntilEnded(folder.path(), arguments, QStringLiteral("rolling"),
        [](QProcess& process) { ::kill(pid_t(process.processId()), SIGTERM); }, withRuntimeFolder);

    QVERIFY2(ending.finished, "the game did not end");
    QCOMPARE(ending.exitStatus, QProcess::NormalExit);
    QCOMPARE(ending.exitCode, 0);
    QCOMPARE(readFile(settings), AnimatedSettingsAfter);
    QCOMPARE(ending.errors, QByteArray());
}

void SessionEndTest::endDuringARollDoesNotWaitForTheSoundDevice_data()
{
    QTest::addColumn<QString>("audio");

    QTest::newRow("no sound") << QString();
    QTest::newRow("SDL's start never ends") << QStringLiteral("start-held");
    QTest::newRow("closing the device never ends") << QStringLiteral("closing-held");
}

void SessionEndTest::endDuringARollDoesNotWaitForTheSoundDevice()
{
    QFETCH(QString, audio);
    checkEndingDuringARoll(audio, QProcessEnvironment::systemEnvironment());
}

// Through SDL itself, against a PulseAudio server of the test's own: one
// that plays the roll's sound to a null sink, and one that was stopped
// before the roll and never answers SDL's start.
void SessionEndTest::endDuringARollDoesNotWaitForTheSoundServer_data()
{
    QTest::addColumn<bool>("serverStopped");

    QTest::newRow("server playing") << false;
    QTest::newRow("server stopped") << true;
}

void SessionEndTest::endDuringARollDoesNotWaitForTheSoundServer()
{
    QFETCH(bool, serverStopped);
    const std::unique_ptr<PulseAudioServer> server = PulseAudioServer::start();
    if (!server)
        QSKIP("pulseaudio is not installed or did not start: no sound server to stop under the game");
    if (serverStopped)
        server->stop();
    checkEndingDuringARoll(QStringLiteral("system"), server->forSdl(QProcessEnvironment::systemEnvironment()));
}

QTEST_GUILESS_MAIN(SessionEndTest)
#include "session_end_test.moc"
