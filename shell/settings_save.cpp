/*
 * Writes the snapshot's values to the settings file, creating missing folders first, and stays
 * registered with SavesAtExit until the final write. writeMeanwhile() writes without ending that
 * registration.
 */
#include "settings_save.h"

#include "saves_at_exit.h"

#include <QCoreApplication>

namespace tumblekast {

SettingsSave::SettingsSave(SettingsLocation location, Snapshot current)
    : m_location(std::move(location))
    , m_current(std::move(current))
{
    SavesAtExit::add(*this);
}

SettingsSave::~SettingsSave()
{
    SavesAtExit::remove(*this);
}

std::optional<QString> SettingsSave::write()
{
    if (m_done)
        return std::nullopt;
    m_done = true;
    // Marked done and unregistered before writing, so a failed write is not tried again at exit.
    SavesAtExit::remove(*this);
    return writeFile();
}

std::optional<QString> SettingsSave::writeMeanwhile()
{
    return m_done ? std::nullopt : writeFile();
}

std::optional<QString> SettingsSave::writeFile()
{
    if (makeSettingsFolder(m_location) && Settings(m_location.fileName).write(m_current()))
        return std::nullopt;
    return QCoreApplication::translate("SettingsSave", "Unable to write to %1.").arg(m_location.fileName);
}

}
