#include "random_play.h"

#include "dice_table.h"
#include "main_form.h"
#include "settings_location.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>


namespace tumblekast::test {

namespace {

constexpr auto EndOfGameText = "Wheeeeeeeeeeeeeeeeeeeee";
// How likely the player queues an input during one frame's pause, and during
// the shake that the game waits out.
constexpr double InputChancePerFrame = 0.02;
constexpr double InputChancePerShake = 0.5;
// The most inputs queued from one step, so that every step comes to an end.
constexpr int MostQueuedPerStep = 6;
constexpr int MostStepsAfterGameOver = 40;
constexpr int RecentInputsKept = 12;
constexpr double ReaderPressChancePerBoxKey = 0.2;
constexpr double MenuChanceWhileBusy = 0.2;
constexpr int ComparedEverySteps = 100;

const QEvent::Type QueuedInputType = QEvent::Type(QEvent::registerEventType());

class QueuedInput final : public QEvent {
public:
    explicit QueuedInput(PlayerInput input)
        : QEvent(QueuedInputType)
        , input(input)
    {
    }

    const PlayerInput input;
};

// A box by its first words: a category's scratch question by its question.
QString boxName(const QWidget& box)
{
    const auto* message = qobject_cast<const QMessageBox*>(&box);
    if (!message)
        return QLatin1String(box.metaObject()->className());
    return message->text().section(u' ', 0, 3);
}

QString countsText(const std::map<QString, int>& counts)
{
    QStringList text;
    for (const auto& [name, count] : counts)
        text << QStringLiteral("%1 %2").arg(count).arg(name);
    return QStringLiteral("(") + text.join(QStringLiteral(", ")) + QStringLiteral(")");
}

}

void CountedBoxes::information(const QString& text)
{
    if (text == QLatin1String(EndOfGameText))
        ++endOfGameBoxes;
    m_desktop.information(text);
}

bool CountedBoxes::confirm(const QString& text)
{
    ++confirmations;
    return m_desktop.confirm(text);
}

void CountedBoxes::error(const QString& caption, const QString& text)
{
    errors << caption + QStringLiteral(": ") + text;
}

QuietPause::QuietPause(std::function<void()> whilePlaying, std::function<void()> ends)
    : m_whilePlaying(std::move(whilePlaying))
    , m_ends(std::move(ends))
{
}

WatchedFaces::WatchedFaces(Random& random, std::function<void()> beforeDraw)
    : m_random(random)
    , m_beforeDraw(std::move(beforeDraw))
{
}

int WatchedFaces::NextFace()
{
    m_beforeDraw();
    return uniform(m_random, 1, 6);
}

RandomPlay::RandomPlay(unsigned seed, bool animated)
    : m_random(seed)
    , m_audio([this] { queueInputDuringAPause(InputChancePerShake); }, [this] { pauseEnds(); })
{
    // Whichever loop runs, the player types into a box that is open: also
    // into one that opens while a key typed into the last one is handled.
    connect(&m_boxTypist, &QTimer::timeout, this, &RandomPlay::typeIntoAnOpenBox);
    m_boxTypist.setSingleShot(true);
    m_boxTypist.start(0);
    QCoreApplication::instance()->installEventFilter(this);
    startGame();
    if (m_form->MainMenuOptionsAnimateDice->isChecked() != animated)
        m_form->MainMenuOptionsAnimateDice->trigger();
}

RandomPlay::~RandomPlay()
{
    endGame();
}

void RandomPlay::startGame()
{
    m_boxes.endOfGameBoxes = 0;
    m_invariants = std::make_unique<PlayInvariants>();
    auto faces = [this] {
        return std::make_unique<WatchedFaces>(m_random, [this] { m_invariants->observeDraw(m_form->game().state()); });
    };
    m_clock.duringPause = [this] { queueInputDuringAPause(InputChancePerFrame); };
    m_clock.pauseEnds = [this] { pauseEnds(); };
    m_form = std::make_unique<TMainForm>(m_boxes, m_audio, faces, TMainForm::systemDesktop(), installFolder(), m_clock);
    m_recorder = std::make_unique<ModelRecorder>(*m_form);
    m_host = std::make_unique<ListeningHost>(*m_form, *m_recorder);
    GameHostSeam::putBetween(*m_form, *m_host);
    WatchedApplication::watch(m_recorder.get());
    m_accessibility.follow(m_form->game(), *m_form->ImgTable, m_form->scoreSheet(), *m_form->BtnRoll);
    m_form->show();
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        qWarning("the game window did not become active");
    m_stepsLeftAfterGameOver = -1;
}

void RandomPlay::endGame()
{
    QCoreApplication::removePostedEvents(this, QueuedInputType);
    m_clock.duringPause = nullptr;
    m_waiting = 0;
    m_bookingsInEndedGames += bookedCategories(m_form->game().state().Score);
    compareWithTheModel();
    m_linesCompared += m_recorder->log().size();
    WatchedApplication::watch(nullptr);
    m_form.reset();
    m_host.reset();
    m_recorder.reset();
}

// A pause the last window's game asked for may end after the window.
void RandomPlay::pauseEnds()
{
    if (m_recorder)
        m_recorder->tick();
}

void RandomPlay::finish()
{
    compareWithTheModel();
    m_linesCompared += m_recorder->log().size();
}

void RandomPlay::compareWithTheModel()
{
    const QString difference = tumblekast::test::compareWithTheModel(*m_recorder);
    if (!difference.isEmpty())
        m_violations << difference;
}

void RandomPlay::step()
{
    ++m_steps;
    if (m_form->MainMenuOptionsAnimateDice->isChecked())
        ++m_animatedSteps;
    m_queuedThisStep = 0;
    perform(randomInput(m_random, *m_form), "");
    settle();
    // Now and then, so that a difference is told near where it began.
    if (m_steps % ComparedEverySteps == 0)
        compareWithTheModel();
    // "Exit" chosen in the Game menu: the player starts the program again.
    if (!m_form->isVisible()) {
        ++m_windowsClosed;
        endGame();
        startGame();
        return;
    }
    if (!m_violations.isEmpty() || !allCategoriesBooked(m_form->game().state().Score))
        return;
    // Once everything is booked the player may still roll and mark a while;
    // then the program is started afresh, as the game offers no new game.
    if (m_stepsLeftAfterGameOver < 0)
        m_stepsLeftAfterGameOver = uniform(m_random, 0, MostStepsAfterGameOver);
    else if (m_stepsLeftAfterGameOver-- == 0) {
        ++m_gamesFinished;
        endGame();
        startGame();
    }
}

void RandomPlay::queueInputDuringAPause(double probability)
{
    if (m_queuedThisStep >= MostQueuedPerStep || !chance(m_random, probability))
        return;
    ++m_queuedThisStep;
    ++m_queued;
    ++m_waiting;
    // A menu opened while the dice move opens where the game lets input in,
    // and holds the game there while the player uses it.
    const PlayerInput input = chance(m_random, MenuChanceWhileBusy)
        ? MenuOpen { Menu(uniform(m_random, 0, 2)), chance(m_random, 0.5) }
        : randomInput(m_random, *m_form);
    QCoreApplication::postEvent(this, new QueuedInput(input));
}

// Queued input is checked with the step that queued it.
bool RandomPlay::event(QEvent* event)
{
    if (event->type() != QueuedInputType)
        return QObject::event(event);
    --m_waiting;
    const bool busy = m_form->game().busy();
    if (busy)
        ++m_letInWhileBusy;
    perform(static_cast<QueuedInput*>(event)->input, busy ? "queued, arrived while the game was busy: " : "queued: ");
    return true;
}

// Return and Escape close a box (Return answers Yes), a letter does nothing.
// Now and then a screen reader presses a control of the window behind it,
// which the box blocks.
void RandomPlay::typeIntoAnOpenBox()
{
    m_boxTypist.start(0);
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->windowHandle())
        return;
    if (chance(m_random, ReaderPressChancePerBoxKey))
        return perform(ReaderPress { uniform(m_random, 0, SlotCount) }, "while a box was open: ");
    constexpr std::array Keys { Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_X };
    m_recorder->beginInput();
    QTest::keyClick(box->windowHandle(), Keys[std::size_t(uniform(m_random, 0, int(Keys.size()) - 1))]);
    m_recorder->endInput();
}

bool RandomPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (const auto* menu = qobject_cast<const QMenu*>(widget); menu && widget->windowType() == Qt::Popup)
            ++m_menusOpened[menu->title().remove(u'&')];
        else if (widget->isWindow() && widget->isModal())
            ++m_boxesShown[boxName(*widget)];
    }
    return false;
}

void RandomPlay::perform(const PlayerInput& input, const char* how)
{
    remember(QLatin1String(how) + describe(input));
    m_recorder->beginInput();
    sendInput(*m_form, input);
    m_recorder->endInput();
}

void RandomPlay::remember(const QString& input)
{
    m_recentInputs.push_back(QStringLiteral("%1: %2").arg(m_steps).arg(input));
    if (m_recentInputs.size() > RecentInputsKept)
        m_recentInputs.pop_front();
}

// The game goes on through the event loop, and so does the input queued
// meanwhile. It rests once a turn of the loop after the end of its last
// operation (in which its window hands on whatever input waited) leaves it
// idle with nothing queued, or waits for a menu the player opened: the next
// step's input goes to that menu. The rules are checked once it rests.
void RandomPlay::settle()
{
    for (int restingTurns = 0; restingTurns < 2;) {
        QCoreApplication::processEvents();
        const bool held = m_form->game().busy() && !QApplication::activePopupWidget();
        restingTurns = held || m_waiting > 0 ? 0 : restingTurns + 1;
    }
    if (!m_form->game().busy())
        checkNow();
}

void RandomPlay::checkNow()
{
    m_invariants->check(*m_form, m_boxes.endOfGameBoxes);
    QStringList found = m_invariants->takeViolations();
    for (const QString& error : std::exchange(m_boxes.errors, {}))
        found << QStringLiteral("error box: ") + error;
    m_violations << found;
}

QString RandomPlay::describeState() const
{
    const GameState& state = m_form->game().state();
    return QStringLiteral("RollNo %1, Dice %2, RollMark %3, FaceCount %4\nScore %5\nauto-sort %6, animation %7, sound %8")
        .arg(state.RollNo)
        .arg(numbersText(state.Dice), numbersText(state.RollMark), numbersText(state.FaceCount), numbersText(state.Score))
        .arg(m_form->MainMenuOptionsSortDiceAutomatically->isChecked())
        .arg(m_form->MainMenuOptionsAnimateDice->isChecked())
        .arg(m_form->MainMenuOptionsSoundEffects->isChecked());
}

QString RandomPlay::report() const
{
    QStringList lines { QStringLiteral("At step %1:").arg(m_steps) };
    lines << m_violations << QStringLiteral("The last inputs:");
    lines << QStringList(m_recentInputs.begin(), m_recentInputs.end());
    lines << describeState();
    return lines.join(u'\n');
}

QString RandomPlay::summary() const
{
    return QStringLiteral("%1 steps (%2 with animated dice), %3 inputs queued while the window was busy "
                          "(%4 arriving while the game was busy), %5 games finished, %6 bookings, %7 confirmation boxes, "
                          "menus opened %8, boxes shown %9, %10 windows closed by Exit, %11 lines compared with the model")
        .arg(m_steps)
        .arg(m_animatedSteps)
        .arg(m_queued)
        .arg(m_letInWhileBusy)
        .arg(m_gamesFinished)
        .arg(m_bookingsInEndedGames + bookedCategories(m_form->game().state().Score))
        .arg(m_boxes.confirmations)
        .arg(countsText(m_menusOpened), countsText(m_boxesShown))
        .arg(m_windowsClosed)
        .arg(m_linesCompared);
}

}
