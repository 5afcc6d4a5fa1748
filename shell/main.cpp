#include "classic_style.h"
#include "frame_upload.h"
#include "game_accessibility.h"
#include "game_language.h"
#include "main_form.h"
#include "message_boxes.h"
#include "session_end.h"
#include "window_font.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QToolButton>

using namespace tumblekast;

int main(int argc, char* argv[])
{
    sendFramesWithoutWaiting();
    // The menu bar is part of the window's layout, whose heights count it;
    // a desktop-wide menu bar would take it out of the window.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    // The main window's caption, name and version, is the title the taskbar
    // shows. A display name would be appended to every dialog's
    // caption on X11, so the application keeps only its plain name.
    QApplication::setApplicationName(QLatin1String(ApplicationName));
    QApplication::setApplicationVersion(QLatin1String(ApplicationVersion));
    // Desktops match the window to its menu entry, and so to its icon, by
    // the entry's name; Wayland has no other way to find the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TUMBLEKAST_APP_ID));
    // One style and one font everywhere, so the layout does not depend on
    // the desktop's theme or on whatever fonts happen to be installed.
    QApplication::setStyle(new ClassicStyle);
    QApplication::setFont(windowFont(false, QGuiApplication::primaryScreen()->devicePixelRatio()));
    // Every text is translated as it is made, so the language comes first.
    const GameLanguage language(QLocale::system().uiLanguages());

    // Screen readers meet the game's own interfaces, from the first widget on.
    GameAccessibility accessibility;
    // Made before the window and so gone after it: the end of the session
    // also answers the error box that the window's end may show.
    SessionEnd sessionEnd;
    DesktopMessageBoxes boxes;
    // Made before the window and so gone after it: the settings are written
    // first, and the sound's end then waits for nothing, as a sound server
    // that has stopped would hold it for good.
    const std::unique_ptr<AudioSink> audio = openSystemAudio();
    // The window reads the settings and sets up the game as it is made, and
    // writes the settings when it is destroyed on the way out.
    TMainForm MainForm(boxes, *audio);
    boxes.setOwner(&MainForm);
    accessibility.follow(MainForm.game(), *MainForm.ImgTable, MainForm.scoreSheet(), *MainForm.BtnRoll);
    QObject::connect(&MainForm, &TMainForm::inputHandled, &accessibility, &GameAccessibility::actionFinished);
    sessionEnd.setWindow(&MainForm);
    // The error box at the end stands without the window; it carries the
    // game's icon too.
    QApplication::setWindowIcon(MainForm.windowIcon());
    MainForm.show();
    const int status = application.exec();
    // The game goes with the window; from here on the reader is told nothing of it.
    accessibility.stopFollowing();
    return status;
}
