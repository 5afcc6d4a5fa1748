#include "settings_save.h"

#include "version.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tumblekast {

namespace {

std::vector<SettingsSave*>& waitingSaves()
{
    static std::vector<SettingsSave*> saves;
    return saves;
}

// Runs inside exit(), on the thread that called it, while the window that
// the values come from is still there: exit() unwinds no stack.
void writeWaitingSaves()
{
    const std::vector<SettingsSave*> saves = waitingSaves();
    for (SettingsSave* save : saves) {
        if (const std::optional<QString> error = save->write())
            std::fprintf(stderr, "%s: %s\n", ApplicationTitle, qPrintable(*error));
    }
}

void stopWaiting(SettingsSave* save)
{
    std::erase(waitingSaves(), save);
}

}

SettingsSave::SettingsSave(SettingsLocation location, Snapshot current)
    : m_location(std::move(location))
    , m_current(std::move(current))
{
    // The list is made before the handler is registered, so that exit()
    // runs the handler while the list is still there.
    std::vector<SettingsSave*>& saves = waitingSaves();
    static const bool registered [[maybe_unused]] = std::atexit(writeWaitingSaves) == 0;
    saves.push_back(this);
}

SettingsSave::~SettingsSave()
{
    stopWaiting(this);
}

std::optional<QString> SettingsSave::write()
{
    if (m_done)
        return std::nullopt;
    m_done = true;
    stopWaiting(this);
    if (makeSettingsFolder(m_location) && Settings(m_location.fileName).write(m_current()))
        return std::nullopt;
    return QCoreApplication::translate("SettingsSave", "Unable to write to %1.").arg(m_location.fileName);
}

}
