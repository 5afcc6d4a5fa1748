/*
 * Starts a private pulseaudio process with its runtime and state in a temporary folder, waits for
 * its native socket to appear, and builds the environment that points SDL at it. The constructor
 * is private, so start is the only way to get a server, and it returns null on any failure. stop
 * freezes the process, and the destructor kills it.
 */
#include "pulse_audio_server.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include <signal.h>

namespace tumblekast::test {

std::unique_ptr<PulseAudioServer> PulseAudioServer::start()
{
    std::unique_ptr<PulseAudioServer> server(new PulseAudioServer);
    if (!server->started())
        return nullptr;
    return server;
}

// The server takes clients once its socket is there; it makes it within a
// few hundred milliseconds, or never when it cannot start.
bool PulseAudioServer::started()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    // Without the program or a usable temporary folder there is nothing to start.
    if (program.isEmpty() || !m_folder.isValid())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_folder.path());
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_folder.path());
    m_server.setProcessEnvironment(environment);
    // Standard output and standard error both go to the one log file in the folder.
    m_server.setStandardOutputFile(m_folder.filePath(QStringLiteral("log")));
    m_server.setStandardErrorFile(m_folder.filePath(QStringLiteral("log")));
    // The options keep it in the foreground with no idle exit and no pid file, and give it an
    // empty startup script, so it loads only the null sink and an anonymous-auth socket at the
    // folder's "native" path.
    m_server.start(program,
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("-F"), QStringLiteral("/dev/null"),
            QStringLiteral("--load=module-null-sink sink_name=test"),
            QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(m_folder.filePath(QStringLiteral("native"))) });
    const QDeadlineTimer deadline(10000);
    // The wait ends early if the process exits, for example when it fails to start, and gives up
    // after 10 seconds.
    while (m_server.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        if (QFileInfo::exists(m_folder.filePath(QStringLiteral("native"))))
            return true;
        QThread::msleep(10);
    }
    return false;
}

PulseAudioServer::~PulseAudioServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // kill also ends a process frozen by stop, so a stopped server never outlives this object.
    m_server.kill();
    m_server.waitForFinished();
}

QProcessEnvironment PulseAudioServer::forSdl(QProcessEnvironment environment) const
{
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_folder.filePath(QStringLiteral("native")));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
    return environment;
}

void PulseAudioServer::stop()
{
    ::kill(pid_t(m_server.processId()), SIGSTOP);
}

}
