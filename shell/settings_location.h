#pragma once

#include <QString>

namespace tumblekast {

// Where the settings file lies. Without a home folder the player has no
// config folder at all: the file then has only the name it would have there,
// for the error box, and is neither read nor written.
struct SettingsLocation {
    QString fileName;
    bool reachable = true;
};

// The folder the program was built to be installed in.
QString installFolder();

// The file beside the program wherever that works: when it is there already,
// or when the program runs from a folder of its own that the player may write
// (a build folder, a portable copy). An installed program, or one in a folder
// the player cannot write, keeps the file in the player's config folder.
SettingsLocation settingsLocation(const QString& programFolder, const QString& installFolder);

// Makes the missing folders above the settings file, for the player alone,
// so that the first write to a new config folder can succeed.
bool makeSettingsFolder(const SettingsLocation& location);

}
