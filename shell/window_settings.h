#pragma once

#include "settings.h"
#include "settings_location.h"
#include "settings_save.h"

#include <QPoint>

class QSessionManager;

namespace tumblekast {

class Desktop;
class MessageBoxes;
class TMainForm;

// The window's settings: read once as the window is made and shown on it at
// once (its place, its height and the option marks), and written from what
// the window shows when it is destroyed, or when the session manager saves
// the session before it ends.
class WindowSettings {
public:
    // Reads the file at `location` and applies it to `window`; a file that
    // cannot be reached gives the defaults.
    WindowSettings(TMainForm& window, const Desktop& desktop, MessageBoxes& boxes, const SettingsLocation& location);
    WindowSettings(const WindowSettings&) = delete;
    WindowSettings& operator=(const WindowSettings&) = delete;

    SettingsValues current() const;

    // The write at the end; an error is shown in a box.
    void writeAtEnd();
    // The session manager's save, which the game may outlive.
    void commitData(QSessionManager& manager);

private:
    void apply(const SettingsValues& values);

    TMainForm& m_window;
    const Desktop& m_desktop;
    MessageBoxes& m_boxes;
    // Left and top as the settings file gave them.
    QPoint m_storedPosition;
    SettingsSave m_save;
};

}
