#pragma once

#include <QString>

namespace tumblekast {

// What the game keeps from one run to the next. The initial values are the
// defaults that stand in for anything the file does not hold.
struct SettingsValues {
    int left = 64;
    int top = 32;
    int height = 450;
    bool autoSort = false;
    bool animateDice = true;
    bool soundFX = true;
    bool music = false;
};

// The game's settings file: seven keys in the sections "Form" and "Options".
//
// Integers are read in decimal, or in hexadecimal after "0x", "$" or "x";
// a text that is not wholly such a number, or is out of range, gives the
// key's default. A boolean is an integer that is not 0. Writing touches only
// the seven keys and leaves the rest of the file as it was.
class Settings {
public:
    explicit Settings(QString fileName);

    const QString& fileName() const { return m_fileName; }

    SettingsValues read() const;
    // False when the file could not be read or written; it is then left
    // unchanged.
    bool write(const SettingsValues& values) const;

private:
    QString m_fileName;
};

}
