#include "main_form.h"

#include "button_pictures.h"
#include "desktop.h"
#include "input_gate.h"
#include "score_sheet.h"
#include "screen_face.h"
#include "settings.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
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
    m_gate = new InputGate(
        *this, [this] { return m_game && m_game->busy(); },
        [this](const QKeyEvent& key) { return routeOf(key).command != KeyCommand::PassOn; });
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

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

// No control takes the focus, so every key comes to the window, which does
// what the key is routed to. The function keys of the Game menu and the roll
// button's Alt key are answered here, as keys, and not by their shortcuts,
// which the input gate tells; every other key has met the window's
// shortcuts before it comes here.
void TMainForm::keyPressEvent(QKeyEvent* event)
{
    const KeyRoute route = routeOf(*event);
    switch (route.command) {
    case KeyCommand::PassOn:
        QMainWindow::keyPressEvent(event);
        break;
    case KeyCommand::Nothing:
        break;
    case KeyCommand::Roll:
        m_game->BtnRollClick();
        break;
    case KeyCommand::PressRollButton:
        BtnRoll->click();
        break;
    case KeyCommand::SelectDie:
        m_game->SelectDice(route.die);
        break;
    case KeyCommand::MoveSelection:
        m_sheet->moveSelection(route.move);
        break;
    case KeyCommand::BookSelection:
        m_sheet->bookSelection();
        break;
    case KeyCommand::ClearSelection:
        m_sheet->clearSelection();
        break;
    case KeyCommand::TriggerMenuItem:
        route.menuItem->trigger();
        break;
    }
}

KeyRoute TMainForm::routeOf(const QKeyEvent& event) const
{
    const RollButtonKeys rollButton { .pressable = BtnRoll->isEnabled() && BtnRoll->isVisible(), .caption = BtnRoll->text() };
    return routeKey(event, rollButton, findChildren<QAction*>());
}

}
