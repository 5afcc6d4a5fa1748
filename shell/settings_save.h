#pragma once

#include "settings.h"
#include "settings_location.h"

#include <QString>

#include <functional>
#include <optional>

namespace tumblekast {

// The settings' one write at the end of the program: the seven values as the
// window shows them at that moment, into the file the program started with.
//
// However the program ends, the file is written at most once; a save still
// waiting when the program is cut short by exit() is written on the way out
// (SavesAtExit).
class SettingsSave {
public:
    using Snapshot = std::function<SettingsValues()>;

    SettingsSave(SettingsLocation location, Snapshot current);
    ~SettingsSave();

    SettingsSave(const SettingsSave&) = delete;
    SettingsSave& operator=(const SettingsSave&) = delete;

    // Writes the values unless they have been written already. Gives the
    // error the player is to see when the file could not be written; the
    // file then stays as it was.
    std::optional<QString> write();
    // Writes the values as they are now, and leaves the write at the end to
    // come: a session manager saves the session this way, and the game may
    // go on after it.
    std::optional<QString> writeMeanwhile();

    const QString& fileName() const { return m_location.fileName; }

private:
    std::optional<QString> writeFile();

    SettingsLocation m_location;
    Snapshot m_current;
    bool m_done = false;
};

}
