#include "window_settings.h"

#include "desktop.h"
#include "main_form.h"
#include "message_boxes.h"
#include "version.h"
#include "window_placement.h"

#include <QAction>
#include <QSessionManager>

#include <cstdio>

namespace tumblekast {

WindowSettings::WindowSettings(TMainForm& window, const Desktop& desktop, MessageBoxes& boxes,
    const SettingsLocation& location)
    : m_window(window)
    , m_desktop(desktop)
    , m_boxes(boxes)
    , m_save(location, [this] { return current(); })
{
    apply(location.reachable ? Settings(location.fileName).read() : SettingsValues());
}

// The window's left and top are those of its frame, as the toolkit places a
// window.
void WindowSettings::apply(const SettingsValues& values)
{
    m_storedPosition = { values.left, values.top };
    const WindowPlacement::Placed placed = WindowPlacement(m_desktop.availableAreas()).place(m_storedPosition, values.height);
    m_window.move(placed.position);
    m_window.setWindowHeight(placed.height);
    m_window.MainMenuOptionsSortDiceAutomatically->setChecked(values.autoSort);
    m_window.MainMenuOptionsAnimateDice->setChecked(values.animateDice);
    m_window.MainMenuOptionsSoundEffects->setChecked(values.soundFX);
    m_window.MainMenuOptionsMusic->setChecked(values.music);
}

// Where the platform keeps the window's place to itself, whatever the window
// believes its place to be is no place on the screen; the one read at the
// start is kept for the next run on a desktop that tells it.
SettingsValues WindowSettings::current() const
{
    const QPoint position = m_desktop.reportsWindowPositions() ? m_window.pos() : m_storedPosition;
    return {
        .left = position.x(),
        .top = position.y(),
        .height = m_window.windowHeight(),
        .autoSort = m_window.MainMenuOptionsSortDiceAutomatically->isChecked(),
        .animateDice = m_window.MainMenuOptionsAnimateDice->isChecked(),
        .soundFX = m_window.MainMenuOptionsSoundEffects->isChecked(),
        .music = m_window.MainMenuOptionsMusic->isChecked(),
    };
}

void WindowSettings::writeAtEnd()
{
    if (const std::optional<QString> error = m_save.write())
        m_boxes.error(QLatin1String(ApplicationTitle), *error);
}

// The session manager may end the program by means that leave no time to
// write (SIGKILL), so the settings are written as Exit writes them. It lets
// the program show a box only when it says so.
void WindowSettings::commitData(QSessionManager& manager)
{
    const std::optional<QString> error = m_save.writeMeanwhile();
    if (!error)
        return;
    if (manager.allowsErrorInteraction()) {
        m_boxes.error(QLatin1String(ApplicationTitle), *error);
        manager.release();
    } else {
        std::fprintf(stderr, "%s: %s\n", ApplicationTitle, qPrintable(*error));
    }
}

}
