#include "main_form.h"

#include "about_dialog.h"
#include "message_boxes.h"
#include "screen_face.h"
#include "window_font.h"

#include <QMenuBar>

namespace tumblekast {

namespace {

constexpr auto NotYetImplemented = QT_TRANSLATE_NOOP("tumblekast::TMainForm", "Not yet implemented.");

QAction* addItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

QAction* addOption(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = addItem(menu, name, caption);
    item->setCheckable(true);
    return item;
}

QAction* addSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    ScreenFace::follow(*menu);
    return menu;
}

}

void TMainForm::createMenus()
{
    createGameMenu();
    createOptionsMenu();
    MainMenuHelp = addMenu(menuBar(), "MainMenuHelp", tr("&Help"));
    MainMenuHelpAbout = addItem(MainMenuHelp, "MainMenuHelpAbout", tr("&About..."));
    connect(MainMenuHelpAbout, &QAction::triggered, this, &TMainForm::MainMenuHelpAboutClick);
    fitMenuBar();
}

// The window's heights count the menu bar as the layout's line makes it,
// also where the face's own lines are shorter.
void TMainForm::fitMenuBar()
{
    const int extra = extraLineHeight(devicePixelRatioF());
    if (extra != 0 || menuBar()->minimumHeight() == menuBar()->maximumHeight())
        menuBar()->setFixedHeight(menuBar()->sizeHint().height() + extra);
}

void TMainForm::createGameMenu()
{
    MainMenuGame = addMenu(menuBar(), "MainMenuGame", tr("&Game"));
    MainMenuGameNew = MainMenuGame->addMenu(tr("&New"));
    MainMenuGameNew->setObjectName(QStringLiteral("MainMenuGameNew"));
    ScreenFace::follow(*MainMenuGameNew);
    MainMenuGameNewLocalGame = addItem(MainMenuGameNew, "MainMenuGameNewLocalGame", tr("&Local game..."));
    MainMenuGameNewLocalGame->setShortcut(Qt::Key_F1);
    MainMenuGameNewRemoteGameHost = addItem(MainMenuGameNew, "MainMenuGameNewRemoteGameHost", tr("&Remote game (host)..."));
    MainMenuGameNewRemoteGameHost->setShortcut(Qt::Key_F2);
    MainMenuGameNewRemoteGameJoin = addItem(MainMenuGameNew, "MainMenuGameNewRemoteGameJoin", tr("&Remote game (join)..."));
    MainMenuGameNewRemoteGameJoin->setShortcut(Qt::Key_F3);
    MainMenuGameSeparator1 = addSeparator(MainMenuGame, "MainMenuGameSeparator1");
    MainMenuGameExit = addItem(MainMenuGame, "MainMenuGameExit", tr("&Exit"));

    connect(MainMenuGameNewLocalGame, &QAction::triggered, this, &TMainForm::MainMenuGameNewLocalGameClick);
    connect(MainMenuGameNewRemoteGameHost, &QAction::triggered, this, &TMainForm::MainMenuGameNewRemoteGameHostClick);
    connect(MainMenuGameNewRemoteGameJoin, &QAction::triggered, this, &TMainForm::MainMenuGameNewRemoteGameJoinClick);
    connect(MainMenuGameExit, &QAction::triggered, this, &TMainForm::MainMenuGameExitClick);
}

// The check marks are the options themselves: whoever needs an option reads
// its mark at that moment, and choosing an item toggles its mark, which the
// toolkit does for a checkable item. "&Music" is only loaded and saved.
// The marks are set from the settings, or their defaults, as the window is
// created.
void TMainForm::createOptionsMenu()
{
    MainMenuOptions = addMenu(menuBar(), "MainMenuOptions", tr("&Options"));
    MainMenuOptionsSortDiceAutomatically = addOption(MainMenuOptions, "MainMenuOptionsSortDiceAutomatically", tr("&Sort dice automatically"));
    MainMenuOptionsAnimateDice = addOption(MainMenuOptions, "MainMenuOptionsAnimateDice", tr("&Animate dice"));
    MainMenuOptionsSeparator1 = addSeparator(MainMenuOptions, "MainMenuOptionsSeparator1");
    MainMenuOptionsSoundEffects = addOption(MainMenuOptions, "MainMenuOptionsSoundEffects", tr("Sound &effects"));
    MainMenuOptionsMusic = addOption(MainMenuOptions, "MainMenuOptionsMusic", tr("&Music"));
    MainMenuOptionsMusic->setEnabled(false);
}

void TMainForm::MainMenuGameNewLocalGameClick()
{
    m_boxes.information(tr(NotYetImplemented));
}

void TMainForm::MainMenuGameNewRemoteGameHostClick()
{
    m_boxes.information(tr(NotYetImplemented));
}

void TMainForm::MainMenuGameNewRemoteGameJoinClick()
{
    m_boxes.information(tr(NotYetImplemented));
}

void TMainForm::MainMenuGameExitClick()
{
    close();
}

// A screen reader goes on asking about a dialog's objects for a while after
// it closes, and Qt warns of each question about an object that is gone: the
// closed dialog stays until the next one opens, as the boxes do.
void TMainForm::MainMenuHelpAboutClick()
{
    if (m_about)
        m_about->deleteLater();
    m_about = new TAboutForm(this);
    m_about->exec();
}

}
