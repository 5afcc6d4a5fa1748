/*
 * Loads an embedded wave by upper-casing the name after the :/sounds/WAV resource prefix, giving
 * empty bytes when it won't open.
 */
#include "sound_files.h"

#include <QFile>
#include <QString>

namespace tumblekast::test {

QByteArray embeddedSound(std::string_view name)
{
    const QString resource = QStringLiteral(":/sounds/WAV") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).toUpper();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}
