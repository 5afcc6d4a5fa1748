#include "main_form.h"

#include "about_dialog.h"
#include "message_boxes.h"
#include "screen_face.h"
#include "window_font.h"

#include <QMenuBar>

namespace tumblekast {

namespace {

constexpr auto NotYetImplemented = "Not yet implemented.";

QAction* addItem(QMenu* menu, const char* name, const char* caption)
{
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QLatin1String(name));
    return item;
}

QAction* addOption(QMenu* menu, const char* name, const char* caption)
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

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QLatin1String(name));
    ScreenFace::follow(*menu);
    return menu;
}

}

void TMainForm::createMenus()
{
    createGameMenu();
    createOptionsMenu();
    MainMenuHelp = addMenu(menuBar(), "MainMenuHelp", "&Help");
    MainMenuHelpAbout = addItem(MainMenuHelp, "MainMenuHelpAbout", "&About...");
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
    MainMenuGame = addMenu(menuBar(), "MainMenuGame", "&Game");
    MainMenuGameNew = MainMenuGame->addMenu(QStringLiteral("&New"));
    MainMenuGameNew->setObjectName(QStringLiteral("MainMenuGameNew"));
    ScreenFace::follow(*MainMenuGameNew);
    MainMenuGameNewLocalGame = addItem(MainMenuGameNew, "MainMenuGameNewLocalGame", "&Local game...");
    MainMenuGameNewLocalGame->setShortcut(Qt::Key_F1);
    MainMenuGameNewRemoteGameHost = addItem(MainMenuGameNew, "MainMenuGameNewRemoteGameHost", "&Remote game (host)...");
    MainMenuGameNewRemoteGameHost->setShortcut(Qt::Key_F2);
    MainMenuGameNewRemoteGameJoin = addItem(MainMenuGameNew, "MainMenuGameNewRemoteGameJoin", "&Remote game (join)...");
    MainMenuGameNewRemoteGameJoin->setShortcut(Qt::Key_F3);
    MainMenuGameSeparator1 = addSeparator(MainMenuGame, "MainMenuGameSeparator1");
    MainMenuGameExit = addItem(MainMenuGame, "MainMenuGameExit", "&Exit");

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
    MainMenuOptions = addMenu(menuBar(), "MainMenuOptions", "&Options");
    MainMenuOptionsSortDiceAutomatically = addOption(MainMenuOptions, "MainMenuOptionsSortDiceAutomatically", "&Sort dice automatically");
    MainMenuOptionsAnimateDice = addOption(MainMenuOptions, "MainMenuOptionsAnimateDice", "&Animate dice");
    MainMenuOptionsSeparator1 = addSeparator(MainMenuOptions, "MainMenuOptionsSeparator1");
    MainMenuOptionsSoundEffects = addOption(MainMenuOptions, "MainMenuOptionsSoundEffects", "Sound &effects");
    MainMenuOptionsMusic = addOption(MainMenuOptions, "MainMenuOptionsMusic", "&Music");
    MainMenuOptionsMusic->setEnabled(false);
}

void TMainForm::MainMenuGameNewLocalGameClick()
{
    m_boxes.information(QLatin1String(NotYetImplemented));
}

void TMainForm::MainMenuGameNewRemoteGameHostClick()
{
    m_boxes.information(QLatin1String(NotYetImplemented));
}

void TMainForm::MainMenuGameNewRemoteGameJoinClick()
{
    m_boxes.information(QLatin1String(NotYetImplemented));
}

void TMainForm::MainMenuGameExitClick()
{
    close();
}

void TMainForm::MainMenuHelpAboutClick()
{
    TAboutForm about(this);
    about.exec();
}

}
