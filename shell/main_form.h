#pragma once

#include "event_clock.h"
#include "flat_button.h"
#include "game.h"
#include "game_host.h"
#include "key_routing.h"
#include "look_colour.h"
#include "sound_effects.h"
#include "version.h"
#include "window_placement.h"
#include "window_settings.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QMenu;
class QScrollArea;

namespace tumblekast {

class DiceTable;
class Desktop;
class InputGate;
class MessageBoxes;
class ScoreSheet;
class Shape;
class TAboutForm;

namespace test {
class GameHostSeam;
}

// The game's one window, where the parts meet. It builds the menus and
// controls, has its settings read when it is made and written when it is
// destroyed, carries out what each key is routed to, turns clicks into the
// game's input and plays every role the game asks of its host. While an
// operation of the game runs, the window's input waits at its gate and is
// handed on where the game lets it in, or once the game is done.
// Its heights are outer ones, as `WindowPlacement` counts them.
class TMainForm final : public QMainWindow, public GameHost {
    Q_OBJECT

public:
    using FaceSourceMaker = std::function<std::unique_ptr<FaceSource>()>;

    // The plate behind the roll button while a roll is left.
    static constexpr QColor PlateColour = toQColor(look::PlatePeach);

    // `makeFaces` is asked for the source of dice faces once the settings have
    // been applied; by default it is seeded from the clock. A program in
    // `installedIn` keeps its settings in the player's config folder. The
    // animations are timed on `clock`.
    TMainForm(MessageBoxes& boxes, AudioSink& audio, FaceSourceMaker makeFaces = defaultFaces,
        const Desktop& desktop = systemDesktop(), QString installedIn = installFolder(),
        EventClock& clock = EventClock::system());
    ~TMainForm() override;

    static std::unique_ptr<FaceSource> defaultFaces();
    static const Desktop& systemDesktop();

    int windowHeight() const;
    void setWindowHeight(int height);
    const Game& game() const { return *m_game; }
    ScoreSheet& scoreSheet() const { return *m_sheet; }

    // The menus and the controls, named as in the window's layout.
    QMenu* MainMenuGame = nullptr;
    QMenu* MainMenuGameNew = nullptr;
    QAction* MainMenuGameNewLocalGame = nullptr;
    QAction* MainMenuGameNewRemoteGameHost = nullptr;
    QAction* MainMenuGameNewRemoteGameJoin = nullptr;
    QAction* MainMenuGameSeparator1 = nullptr;
    QAction* MainMenuGameExit = nullptr;
    QMenu* MainMenuOptions = nullptr;
    QAction* MainMenuOptionsSortDiceAutomatically = nullptr;
    QAction* MainMenuOptionsAnimateDice = nullptr;
    QAction* MainMenuOptionsSeparator1 = nullptr;
    QAction* MainMenuOptionsSoundEffects = nullptr;
    QAction* MainMenuOptionsMusic = nullptr;
    QMenu* MainMenuHelp = nullptr;
    QAction* MainMenuHelpAbout = nullptr;
    QFrame* Bevel1 = nullptr;
    DiceTable* ImgTable = nullptr;
    QScrollArea* SboxScores = nullptr;
    FlatButton* BtnRoll = nullptr;
    Shape* Shape1 = nullptr;
    FlatButton* BtnSort = nullptr;
    FlatButton* BtnInvert = nullptr;

    QString AppPath;

    // The dice table.
    void PaintTable() override;
    Task<> RollInDie(int slot, int face) override;
    Task<> DropDie(int slot, int face) override;
    Task<> SlideDie(int fromSlot, int toSlot, int face) override;
    Task<> MarkDie(int slot, int face) override;
    Task<> UnmarkDie(int slot, int face) override;
    void RedrawDice(const DiceRow& dice, const MarkRow& marks) override;
    // Sound, the option the game reads, and the boxes.
    Task<> PlayWave(std::string_view name, bool wait) override;
    bool SortDiceAutomatically() const override;
    void ShowInformation(std::string_view text) override;
    bool Confirm(std::string_view text) override;
    // The sheet and its buttons.
    void SetRollButton(std::string_view caption, bool enabled, RollPlate plate) override;
    void DisableCategory(int row) override;
    void WriteEarlyMark(int row, int mark) override;
    void WriteScore(int row, int value) override;
    // The player's input.
    Task<std::optional<GameInput>> LetInputIn(LetIn how) override;
    void HoldInput(GameInput input) override;
    void ActionFinished() override;
    void OperationsDone() override;

signals:
    // The game has handled a piece of input to its end.
    void inputHandled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A test may put a host of its own between the game and the window.
    friend class test::GameHostSeam;

    // The frame `WindowPlacement` counts around the window's inside.
    static constexpr int FrameHeight = 2 * WindowPlacement::FrameBorder + WindowPlacement::CaptionHeight;
    static constexpr int ClientWidth = WindowPlacement::Width - 2 * WindowPlacement::FrameBorder;

    void FormCreate();
    void FormDestroy();
    KeyRoute routeOf(const QKeyEvent& event) const;
    void FormResize();

    void MainMenuGameNewLocalGameClick();
    void MainMenuGameNewRemoteGameHostClick();
    void MainMenuGameNewRemoteGameJoinClick();
    void MainMenuGameExitClick();
    void MainMenuHelpAboutClick();

    void createMenus();
    void fitMenuBar();
    void createGameMenu();
    void createOptionsMenu();
    void createControls(QWidget* client, EventClock& clock);
    void createBigButtons(QWidget* client);
    void createScoreBox(QWidget* client);
    void loadButtonPictures();

    MessageBoxes& m_boxes;
    const Desktop& m_desktop;
    SoundEffects m_sound;
    FaceSourceMaker m_makeFaces;
    QString m_installedIn;
    std::optional<WindowSettings> m_settings;
    std::unique_ptr<FaceSource> m_faces;
    std::unique_ptr<Game> m_game;
    ScoreSheet* m_sheet = nullptr;
    InputGate* m_gate = nullptr;
    // The About dialog closed last, kept until the next opens.
    QPointer<TAboutForm> m_about;
};

}
