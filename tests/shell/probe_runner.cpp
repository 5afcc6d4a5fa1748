/*
 * Runs a helper program to completion and returns its standard output. As root, it starts the
 * helper through setpriv with real and effective ids 65534 and no extra groups, so canRun first
 * checks that setpriv can be found.
 */
#include "probe_runner.h"

#include <QDebug>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace tumblekast::test {

namespace {

bool asRoot() { return geteuid() == 0; }

}

bool ProbeRunner::canRun(QString& why) const
{
    if (asRoot() && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        why = QStringLiteral("running as root without setpriv: no way to drop the superuser's rights");
        return false;
    }
    return true;
}

QString ProbeRunner::run(const QString& probe, const QStringList& arguments, const QProcessEnvironment& environment) const
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (asRoot()) {
        process.start(QStringLiteral("setpriv"),
            QStringList { QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"), probe }
                + arguments);
    } else {
        process.start(probe, arguments);
    }
    // A timeout after 20 seconds or a nonzero exit only logs the error output; whatever standard
    // output was read is still returned, and it may be empty.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        qWarning() << "probe failed:" << process.readAllStandardError();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

}
