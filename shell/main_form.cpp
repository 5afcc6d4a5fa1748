#include "main_form.h"

#include "button_pictures.h"
#include "core_text.h"
#include "desktop.h"
#include "dice_table.h"
#include "flat_button.h"
#include "input_gate.h"
#include "keyboard.h"
#include "message_boxes.h"
#include "score_sheet.h"
#include "screen_face.h"
#include "settings.h"
#include "shape.h"
#include "window_font.h"
#include "window_placement.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QToolButton>

#include <cstdio>

namespace tumblekast {

namespace {

constexpr int FrameBorder = WindowPlacement::FrameBorder;
constexpr int FrameHeight = 2 * FrameBorder + WindowPlacement::CaptionHeight;
constexpr int ClientWidth = WindowPlacement::Width - 2 * FrameBorder;
// The score box ends this far above the window's outer bottom edge.
constexpr int ScoreBoxMargin = 277;
// The plate lies exactly behind the roll button and shows through it.
constexpr QRect RollButtonGeometry { 290, 104, 100, 103 };

FlatButton* createFlatButton(const char* name, const QRect& geometry, QWidget* parent)
{
    auto* button = new FlatButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

}

TMainForm::TMainForm(MessageBoxes& boxes, AudioSink& audio, FaceSourceMaker makeFaces, const Desktop& desktop,
    QString installedIn, EventClock& clock)
    : m_boxes(boxes)
    , m_desktop(desktop)
    , m_sound(audio, [this] { return MainMenuOptionsSoundEffects->isChecked(); })
    , m_makeFaces(std::move(makeFaces))
    , m_installedIn(std::move(installedIn))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QLatin1String(ApplicationTitle));
    setWindowIcon(plainPicture(look::IconPicture));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ScreenFace::follow(*this, [this] { fitMenuBar(); });
    setFixedWidth(ClientWidth);
    setMinimumHeight(WindowPlacement::MinimumHeight - FrameHeight);
    setMaximumHeight(WindowPlacement::MaximumHeight - FrameHeight);
    // The layout was made for the height a fresh settings file gives.
    setWindowHeight(SettingsValues {}.height);

    createMenus();
    auto* client = new QWidget(this);
    client->setBackgroundRole(QPalette::Button);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    createControls(client, clock);
    m_gate = new InputGate(*this, [this] { return m_game && m_game->busy(); });
    m_gate->holdShortcutsOf(*menuBar());
    // The window holds the keyboard focus itself, so the game's keys come to
    // it as ever, and a screen reader that asks which object has the focus
    // hears "the window" at once instead of searching every die and score
    // cell for one, which outlasts its wait for each key.
    setFocus();
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
}

std::unique_ptr<FaceSource> TMainForm::defaultFaces()
{
    return std::make_unique<ClockSeededFaces>();
}

const Desktop& TMainForm::systemDesktop()
{
    static const SystemDesktop desktop;
    return desktop;
}

int TMainForm::windowHeight() const
{
    return height() + FrameHeight;
}

void TMainForm::setWindowHeight(int height)
{
    resize(width(), height - FrameHeight);
}

// The stacking order is the order of creation: the plate lies under the roll
// button, and the score box over everything.
void TMainForm::createControls(QWidget* client, EventClock& clock)
{
    Shape1 = new Shape(PlateColour, client);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(RollButtonGeometry);

    ImgTable = new DiceTable([this] { return MainMenuOptionsAnimateDice->isChecked(); }, clock, client);
    ImgTable->setObjectName(QStringLiteral("ImgTable"));
    ImgTable->setFocusPolicy(Qt::NoFocus);
    ImgTable->move(8, 16);
    connect(ImgTable, &DiceTable::diePressed, this, [this](int slot) { m_game->SelectDice(slot); });

    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(0, 0, ClientWidth, 2);

    createBigButtons(client);
    createScoreBox(client);
}

void TMainForm::createBigButtons(QWidget* client)
{
    BtnRoll = createFlatButton("BtnRoll", RollButtonGeometry, client);
    BtnRoll->setText(playerText(rollButtonLook(1).caption));
    BtnRoll->setBackdrop(PlateColour);
    setRollPicture(*BtnRoll, look::RollPicture);
    connect(BtnRoll, &QToolButton::clicked, this, [this] { m_game->BtnRollClick(); });

    BtnSort = createFlatButton("BtnSort", { 178, 104, 100, 100 }, client);
    // The captions of the sort and invert buttons are part of their pictures.
    BtnSort->setAccessibleName(tr("Sort dice"));
    connect(BtnSort, &QToolButton::clicked, this, [this] { m_game->BtnSortClick(); });

    BtnInvert = createFlatButton("BtnInvert", { 66, 104, 100, 100 }, client);
    BtnInvert->setAccessibleName(tr("Invert selection"));
    connect(BtnInvert, &QToolButton::clicked, this, [this] { m_game->BtnInvertClick(); });
}

void TMainForm::createScoreBox(QWidget* client)
{
    SboxScores = new QScrollArea(client);
    SboxScores->setObjectName(QStringLiteral("SboxScores"));
    SboxScores->setFocusPolicy(Qt::NoFocus);
    SboxScores->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    SboxScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SboxScores->viewport()->setBackgroundRole(QPalette::Button);
    SboxScores->setGeometry(8, 216, 443, windowHeight() - ScoreBoxMargin);

    m_sheet = new ScoreSheet;
    SboxScores->setWidget(m_sheet);
    connect(m_sheet, &ScoreSheet::categoryClicked, this, [this](int row) { m_game->CategoryClick(row); });
    connect(m_sheet, &ScoreSheet::selectionChanged, this, [this](std::optional<int> row) {
        if (row)
            SboxScores->ensureWidgetVisible(m_sheet->categoryButton(*row), 0, 0);
    });
}

void TMainForm::FormCreate()
{
    AppPath = QCoreApplication::applicationDirPath() + u'/';
    const SettingsLocation location = settingsLocation(AppPath, m_installedIn);
    applySettings(location.reachable ? Settings(location.fileName).read() : SettingsValues());
    m_save.emplace(location, [this] { return currentSettings(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TMainForm::commitData);
    FormResize();
    loadButtonPictures();
    m_faces = m_makeFaces();
    m_game = std::make_unique<Game>(*this, *m_faces);
    // Sets up the game state and paints the empty table.
    m_game->Start();
    m_sheet->paintEmptyGrid();
}

// The session manager saves the session before it ends it, and may end the
// program by means that leave no time to write (SIGKILL), so the settings
// are written as Exit writes them. It lets the program show a box only when
// it says so.
void TMainForm::commitData(QSessionManager& manager)
{
    const std::optional<QString> error = m_save->writeMeanwhile();
    if (!error)
        return;
    if (manager.allowsErrorInteraction()) {
        m_boxes.error(QLatin1String(ApplicationTitle), *error);
        manager.release();
    } else {
        std::fprintf(stderr, "%s: %s\n", ApplicationTitle, qPrintable(*error));
    }
}

void TMainForm::FormDestroy()
{
    if (const std::optional<QString> error = m_save->write())
        m_boxes.error(QLatin1String(ApplicationTitle), *error);
}

// The window's left and top are those of its frame, as the toolkit places a
// window.
void TMainForm::applySettings(const SettingsValues& values)
{
    m_storedPosition = { values.left, values.top };
    const WindowPlacement::Placed placed = WindowPlacement(m_desktop.availableAreas()).place(m_storedPosition, values.height);
    move(placed.position);
    setWindowHeight(placed.height);
    MainMenuOptionsSortDiceAutomatically->setChecked(values.autoSort);
    MainMenuOptionsAnimateDice->setChecked(values.animateDice);
    MainMenuOptionsSoundEffects->setChecked(values.soundFX);
    MainMenuOptionsMusic->setChecked(values.music);
}

// Where the platform keeps the window's place to itself, whatever the window
// believes its place to be is no place on the screen; the one read at the
// start is kept for the next run on a desktop that tells it.
SettingsValues TMainForm::currentSettings() const
{
    const QPoint position = m_desktop.reportsWindowPositions() ? pos() : m_storedPosition;
    return {
        .left = position.x(),
        .top = position.y(),
        .height = windowHeight(),
        .autoSort = MainMenuOptionsSortDiceAutomatically->isChecked(),
        .animateDice = MainMenuOptionsAnimateDice->isChecked(),
        .soundFX = MainMenuOptionsSoundEffects->isChecked(),
        .music = MainMenuOptionsMusic->isChecked(),
    };
}

void TMainForm::loadButtonPictures()
{
    setPlainPicture(*BtnInvert, look::InvertPicture);
    setPlainPicture(*BtnSort, look::SortPicture);
}

void TMainForm::FormResize()
{
    SboxScores->resize(SboxScores->width(), windowHeight() - ScoreBoxMargin);
}

// The game's own shortcuts (the function keys of the Game menu and the roll
// button's Alt key) are taken as plain keys: the toolkit would answer a
// shortcut the moment the window system reports it, ahead of keys typed
// before it that a screen reader still holds or that wait for the game.
// As keys they keep their place in line.
bool TMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && takesKeyItself(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

// No control takes the focus, so every key comes to the window. The keys
// that choose and book a category come first, then the Game menu's function
// keys, then a letter goes to the roll button as its access key, with Alt or
// without, and only then to the game's own keys. Keys held with Ctrl or Alt
// are no characters; the menus' Alt keys are shortcuts that never arrive here.
void TMainForm::keyPressEvent(QKeyEvent* event)
{
    if (chooseCategory(*event))
        return;
    if (QAction* action = actionOfShortcut(*event)) {
        action->trigger();
        return;
    }
    if (pressAccessKey(*BtnRoll, *event))
        return;
    const std::optional<QChar> key = typedCharacter(*event);
    if (!key) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    FormKeyPress(*key);
}

// The enabled item of the window's menus whose shortcut the key is.
QAction* TMainForm::actionOfShortcut(const QKeyEvent& event) const
{
    const QKeySequence pressed(event.keyCombination());
    for (QAction* action : findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed && action->isEnabled())
            return action;
    }
    return nullptr;
}

bool TMainForm::takesKeyItself(const QKeyEvent& event) const
{
    return actionOfShortcut(event) || isAccessKey(*BtnRoll, event);
}

// Up and Down choose among the open categories, Home and End the first and
// last; Enter books the chosen one as a click on it would, and Escape
// forgets the choice. Before the first of these keys, Enter and Escape do
// nothing, as ever.
bool TMainForm::chooseCategory(const QKeyEvent& event)
{
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Up:
        m_sheet->moveSelection(SelectionMove::Previous);
        return true;
    case Qt::Key_Down:
        m_sheet->moveSelection(SelectionMove::Next);
        return true;
    case Qt::Key_Home:
        m_sheet->moveSelection(SelectionMove::First);
        return true;
    case Qt::Key_End:
        m_sheet->moveSelection(SelectionMove::Last);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_sheet->bookSelection();
        return true;
    case Qt::Key_Escape:
        m_sheet->clearSelection();
        return true;
    default:
        return false;
    }
}

// Space is the roll button's action, even while the button is disabled.
void TMainForm::FormKeyPress(QChar key)
{
    if (key == u' ')
        m_game->BtnRollClick();
    else if (key >= u'1' && key <= u'6')
        m_game->SelectDice(key.unicode() - u'0');
}

}
