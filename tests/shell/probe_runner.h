#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tumblekast::test {

// Runs a helper program and returns what it printed. The superuser may write
// any file whatever its mode, so when the tests run as root the helper runs
// as the unprivileged user "nobody", whose folders must then let it in.
class ProbeRunner {
public:
    // False, with the reason in `why`, when the tests run as root and have no
    // way to drop the superuser's rights.
    bool canRun(QString& why) const;
    QString run(const QString& probe, const QStringList& arguments = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const;
};

}
