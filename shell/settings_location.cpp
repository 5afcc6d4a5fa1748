#include "settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tumblekast {

namespace {

constexpr auto FileName = "Tumblekast.ini";
constexpr auto PlayerFolder = "tumblekast";

bool samePlace(const QString& a, const QString& b)
{
    const auto resolved = [](const QString& path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
    };
    return resolved(a) == resolved(b);
}

bool playerMayWrite(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// The config folder comes from XDG_CONFIG_HOME, or from HOME when that is
// unset. With neither there is none; a relative one would depend on the
// current directory, so it counts as none too.
SettingsLocation playerFile()
{
    const QString relativeName = QStringLiteral("%1/%2").arg(QLatin1String(PlayerFolder), QLatin1String(FileName));
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") && qEnvironmentVariableIsEmpty("HOME"))
        return { QStringLiteral("~/.config/") + relativeName, false };
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return { configFolder + u'/' + relativeName, QDir::isAbsolutePath(configFolder) };
}

}

QString installFolder()
{
    return QStringLiteral(TUMBLEKAST_INSTALL_BINDIR);
}

SettingsLocation settingsLocation(const QString& programFolder, const QString& installFolder)
{
    const QString beside = QDir(programFolder).filePath(QLatin1String(FileName));
    const QFileInfo besideInfo(beside);
    // A link that leads nowhere yet still says where the player wants the file.
    if (besideInfo.exists() || besideInfo.isSymLink())
        return { beside };
    if (!samePlace(programFolder, installFolder) && playerMayWrite(programFolder))
        return { beside };
    return playerFile();
}

bool makeSettingsFolder(const SettingsLocation& location)
{
    if (!location.reachable)
        return false;
    const QString folder = QFileInfo(location.fileName).path();
    if (QFileInfo(folder).isDir())
        return true;
    QStringList missing;
    for (QString path = folder; !QFileInfo::exists(path) && !QFileInfo(path).isSymLink(); path = QFileInfo(path).path())
        missing.prepend(path);
    for (const QString& path : missing) {
        if (!QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
    }
    return true;
}

}
