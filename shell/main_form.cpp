#include "main_form.h"

#include "button_pictures.h"
#include "desktop.h"
#include "input_gate.h"
#include "keyboard.h"
#include "score_sheet.h"
#include "screen_face.h"
#include "settings.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSessionManager>

namespace tumblekast {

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

void TMainForm::FormCreate()
{
    AppPath = QCoreApplication::applicationDirPath() + u'/';
    m_settings.emplace(*this, m_desktop, m_boxes, settingsLocation(AppPath, m_installedIn));
    connect(qApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& manager) { m_settings->commitData(manager); });
    FormResize();
    loadButtonPictures();
    m_faces = m_makeFaces();
    m_game = std::make_unique<Game>(*this, *m_faces);
    // Sets up the game state and paints the empty table.
    m_game->Start();
    m_sheet->paintEmptyGrid();
}

void TMainForm::FormDestroy()
{
    m_settings->writeAtEnd();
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
