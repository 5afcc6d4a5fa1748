#include "game_accessibility.h"
#include "score_sheet.h"
#include "standin_registry.h"
#include "table_layout.h"
#include "test_doubles.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tumblekast;
using namespace tumblekast::test;

namespace {

// The boxes the game shows, noted with the roll they came at; or, for the
// cases that need one, the desktop's real boxes.
class NotedBoxes final : public MessageBoxes {
public:
    std::function<int()> rollNo;
    QStringList shown;
    bool real = false;
    DesktopMessageBoxes desktop;

    void information(const QString& text) override
    {
        shown << QStringLiteral("%1 at roll %2").arg(text).arg(rollNo());
        if (real)
            desktop.information(text);
    }
    bool confirm(const QString& text) override
    {
        shown << text;
        return real ? desktop.confirm(text) : true;
    }
    void error(const QString& caption, const QString& text) override { shown << caption + QStringLiteral(": ") + text; }
};

}

// The player's input that arrives while the game is busy, through the real
// window: keys, clicks on the table, the menu bar, shortcuts and a screen
// reader's press wait in the order they came and are handled where the game
// lets input in, or once it is done. The test ends the game's pauses one by
// one on a clock of its own, so each input lands where the case puts it.
//
// With TUMBLEKAST_TEST_READER set (and a session bus and an X server, which
// Qt's accessibility bridge needs), every case is played again with the
// bridge live against a registry of the test's own, which answers each key
// after 0, 50 and 150 ms: the bridge holds the keys meanwhile, and the game
// must still meet them in the order they were typed.
class InputOrderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void inputDuringAnOperationWaitsInItsOrder_data();
    void inputDuringAnOperationWaitsInItsOrder();

public:
    using Script = std::function<void(InputOrderTest&)>;

    // Lets `count` pauses of the running operation pass.
    void pauses(int count);
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void keyInto(QWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clickSlot(int slot);
    void clickMenu(QMenu* menu);
    void readerPresses(int slot);
    // Once a box is open, types into it from its own loop.
    void whenABoxOpens(std::function<void(QWindow* box)> type);
    // Once a box is open, notes the caption of the roll button and the dice,
    // then closes it with Return.
    void noteAndCloseTheNextBox();
    QString m_seenWhileABoxWasOpen;
    // Whatever the game is doing, runs it to its end, and hands on every
    // input that waited, until the game rests or waits for an open menu.
    void runToRest();
    // Runs the game until a menu has opened or it rests.
    void runUntilAMenuOpens();
    QString dice() const;

    std::unique_ptr<TMainForm> m_form;
    NotedBoxes m_boxes;

private:
    bool keysInFlight() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    GameAccessibility m_accessibility;
    std::unique_ptr<StandinRegistry> m_reader;
    int m_keysTyped = 0;
    int m_keysHandedOn = 0;
    // The key typed last in a case has come through the bridge.
    bool m_lastKeyThrough = false;
    FakeEventClock m_clock;
    SilentAudio m_audio;
    StubDesktop m_desktop;
    std::deque<int> m_faces;
};

void InputOrderTest::initTestCase()
{
    if (!qEnvironmentVariableIsSet("TUMBLEKAST_TEST_READER"))
        return;
    m_reader = std::make_unique<StandinRegistry>();
    QWidget first;
    first.show();
    const QString problem = m_reader->waitUntilLive();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCoreApplication::instance()->installEventFilter(this);
}

void InputOrderTest::init()
{
    if (m_reader) {
        QFETCH(int, readerDelay);
        m_reader->setAnswerDelay(std::chrono::milliseconds(readerDelay));
        m_keysTyped = 0;
        m_keysHandedOn = 0;
    }
    QFile::remove(settingsBesideProgram());
    m_boxes.shown.clear();
    m_boxes.real = false;
    m_faces = { 6, 5, 4, 3, 2, 1, 6, 6, 6 };
    m_form = std::make_unique<TMainForm>(
        m_boxes, m_audio, [this] { return std::make_unique<QueuedFaces>(m_faces); }, m_desktop, installFolder(), m_clock);
    m_boxes.rollNo = [this] { return int(m_form->game().state().RollNo); };
    m_boxes.desktop.setOwner(m_form.get());
    m_accessibility.follow(m_form->game(), *m_form->ImgTable, m_form->scoreSheet(), *m_form->BtnRoll);
    m_form->show();
    // Shortcuts answer only in the active window, as the player's is.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void InputOrderTest::cleanup()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    runToRest();
    // Qt's bridge hands a key on once the registry has answered, or once it
    // has given up waiting; a key it still held when the case ended would be
    // meant for a window that is gone by then, and Qt would leak it. The
    // bridge hands keys on in the order they came, whichever window they
    // went to: once a Shift typed last has come through, so has every key.
    if (m_reader) {
        m_lastKeyThrough = false;
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Shift);
        QTRY_VERIFY(m_lastKeyThrough);
        runToRest();
    }
    m_form.reset();
}

void InputOrderTest::pauses(int count)
{
    QVERIFY(QTest::qWaitFor([this] { return !keysInFlight(); }));
    for (int pause = 0; pause < count && m_clock.hasWakes(); ++pause)
        m_clock.wakeNext();
}

void InputOrderTest::key(int key, Qt::KeyboardModifiers modifiers)
{
    keyInto(m_form->windowHandle(), key, modifiers);
}

void InputOrderTest::keyInto(QWindow* window, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window, Qt::Key(key), modifiers);
    // A press and a release, each told to the reader, and as much for the
    // modifier held meanwhile.
    m_keysTyped += modifiers == Qt::NoModifier ? 2 : 4;
}

void InputOrderTest::clickSlot(int slot)
{
    const QPoint at = m_form->ImgTable->mapTo(m_form.get(), TableLayout::slotRect(slot).center());
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, at);
}

void InputOrderTest::clickMenu(QMenu* menu)
{
    QMenuBar* bar = m_form->menuBar();
    const QPoint at = bar->mapTo(m_form.get(), bar->actionGeometry(menu->menuAction()).center());
    QTest::mousePress(m_form->windowHandle(), Qt::LeftButton, {}, at);
}

void InputOrderTest::whenABoxOpens(std::function<void(QWindow* box)> type)
{
    auto* watch = new QTimer(m_form.get());
    connect(watch, &QTimer::timeout, watch, [watch, type = std::move(type)] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            watch->deleteLater();
            watch->stop();
            type(box->windowHandle());
        }
    });
    watch->start(1);
}

void InputOrderTest::noteAndCloseTheNextBox()
{
    m_seenWhileABoxWasOpen.clear();
    whenABoxOpens([this](QWindow* box) {
        m_seenWhileABoxWasOpen = m_form->BtnRoll->text() + u' ' + dice();
        keyInto(box, Qt::Key_Return);
    });
}

void InputOrderTest::readerPresses(int slot)
{
    QAccessibleInterface* die = QAccessible::queryAccessibleInterface(m_form->ImgTable)->child(slot - 1);
    die->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The bridge still holds keys typed: it hands each on, as an event of its
// own, once the registry has answered.
bool InputOrderTest::keysInFlight() const
{
    return m_reader && m_keysHandedOn < m_keysTyped;
}

bool InputOrderTest::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && watched->isWindowType() && !event->spontaneous()) {
        ++m_keysHandedOn;
        m_lastKeyThrough = m_lastKeyThrough
            || (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift);
    }
    return false;
}

void InputOrderTest::runToRest()
{
    for (int restingTurns = 0; restingTurns < 2;) {
        if (m_clock.hasWakes()) {
            m_clock.wakeNext();
            restingTurns = 0;
            continue;
        }
        if (keysInFlight())
            (void)QTest::qWaitFor([this] { return !keysInFlight(); }, 20);
        QCoreApplication::processEvents();
        // A menu left open holds the game up until the player closes it.
        const bool held = m_form->game().busy() && !QApplication::activePopupWidget();
        restingTurns = held || keysInFlight() ? 0 : restingTurns + 1;
    }
}

void InputOrderTest::runUntilAMenuOpens()
{
    while (!QApplication::activePopupWidget() && (m_form->game().busy() || m_clock.hasWakes() || keysInFlight())) {
        if (m_clock.hasWakes())
            m_clock.wakeNext();
        QCoreApplication::processEvents();
    }
}

// The faces from left to right, a marked one followed by "*".
QString InputOrderTest::dice() const
{
    QString text;
    for (int slot = 1; slot <= SlotCount; ++slot)
        text += QString::number(m_form->game().state().Dice[slot]) + (m_form->game().state().RollMark[slot] ? QStringLiteral("*") : QString());
    return text;
}

Q_DECLARE_METATYPE(InputOrderTest::Script)

void InputOrderTest::inputDuringAnOperationWaitsInItsOrder_data()
{
    QTest::addColumn<int>("readerDelay");
    QTest::addColumn<bool>("autoSort");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QStringList>("boxes");

    const QString selectDice = QStringLiteral("Please select which dice to roll. at roll 2");
    struct Case {
        const char* name;
        bool autoSort;
        Script script;
        QString dice;
        QStringList boxes;
    };
    const std::vector<Case> cases {
        { "Space twice at the start of a turn: one roll, then the box", false, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.pauses(3);
              t.key(Qt::Key_Space);
          }), "654321", QStringList { selectDice } },
        { "a digit then Alt+R at once at the second roll: that die rolls again", false, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.runToRest();
              t.key(Qt::Key_3);
              t.key(Qt::Key_R, Qt::AltModifier);
          }), "653216", QStringList {} },
        { "a click on a die during a roll marks it after the roll", false, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.pauses(20);
              t.clickSlot(1);
              QCOMPARE(t.dice(), QStringLiteral("600000"));
          }), "6*54321", QStringList {} },
        // Let in at the sort, the click waits for the faces to be counted and
        // then marks the die the sorted table shows in its slot.
        { "with auto-sort, a click during the roll marks the sorted slot", true, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.pauses(20);
              t.clickSlot(1);
          }), "1*23456", QStringList {} },
        { "F1 during a roll shows its box once the roll is done", false, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.pauses(5);
              t.key(Qt::Key_F1);
              QVERIFY(t.m_boxes.shown.isEmpty());
          }), "654321", QStringList { QStringLiteral("Not yet implemented. at roll 2") } },
        { "a menu clicked during a roll opens after it", false, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.pauses(5);
              t.clickMenu(t.m_form->MainMenuGame);
              t.pauses(5);
              QVERIFY(!QApplication::activePopupWidget());
              t.runUntilAMenuOpens();
              QCOMPARE(QApplication::activePopupWidget(), t.m_form->MainMenuGame);
              QCOMPARE(t.m_form->game().state().RollNo, 2);
          }), "654321", QStringList {} },
        // The sort lets input in: the menu opens there, and the roll goes on to
        // count its faces once the menu has closed.
        { "with auto-sort, a menu clicked during a roll opens at the sort", true, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.pauses(5);
              t.clickMenu(t.m_form->MainMenuOptions);
              t.pauses(5);
              QVERIFY(!QApplication::activePopupWidget());
              t.runUntilAMenuOpens();
              QCOMPARE(QApplication::activePopupWidget(), t.m_form->MainMenuOptions);
              QCOMPARE(t.m_form->game().state().RollNo, 1);
              t.m_form->MainMenuOptions->close();
          }), "123456", QStringList {} },
        { "a screen reader's press during a roll marks the die after the roll", false, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.pauses(150);
              t.readerPresses(6);
              QVERIFY(!t.m_form->game().state().RollMark[6]);
          }), "654321*", QStringList {} },
        // Enter closes the box and 2 follows at once, still addressed to the box:
        // it reaches the game window the box returned to.
        { "a key typed right after Enter closes a box reaches the window", false, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.runToRest();
              t.m_boxes.real = true;
              t.whenABoxOpens([&t](QWindow* box) {
                  t.keyInto(box, Qt::Key_Return);
                  t.keyInto(box, Qt::Key_2);
              });
              t.key(Qt::Key_Space);
          }), "65*4321", QStringList { selectDice } },
        // Alt+O opens the Options menu at the sort, with its first item
        // chosen: Down and Return, which waited behind it, switch "Animate
        // dice" off instead of choosing and booking a category.
        { "with auto-sort, a menu opened by its key during a roll takes the keys behind it", true, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.pauses(5);
              t.key(Qt::Key_O, Qt::AltModifier);
              t.key(Qt::Key_Down);
              t.key(Qt::Key_Return);
              t.pauses(0);
              t.runToRest();
              QVERIFY(!t.m_form->MainMenuOptionsAnimateDice->isChecked());
              QVERIFY(!QApplication::activePopupWidget());
              QCOMPARE(t.m_form->game().state().RollNo, 2);
          }), "123456", QStringList {} },
        // About, chosen at the sort, opens there: the roll waits until it has
        // closed, and only then sorts and moves the caption on.
        { "with auto-sort, About chosen during a roll holds the roll until it closes", true, Script([](InputOrderTest& t) {
              t.noteAndCloseTheNextBox();
              t.key(Qt::Key_Space);
              t.pauses(5);
              t.key(Qt::Key_H, Qt::AltModifier);
              t.key(Qt::Key_Return);
              t.pauses(0);
              t.runToRest();
              QCOMPARE(t.m_seenWhileABoxWasOpen, QStringLiteral("&Roll (1st) 654321"));
              QCOMPARE(t.m_form->BtnRoll->text(), QStringLiteral("&Roll (2nd)"));
          }), "123456", QStringList {} },
        // F1's box opens at the sort, and the Return typed behind it closes it.
        { "with auto-sort, F1 during a roll opens its box at the sort and the key behind it closes it", true,
            Script([](InputOrderTest& t) {
                t.m_boxes.real = true;
                t.key(Qt::Key_Space);
                t.pauses(5);
                t.key(Qt::Key_F1);
                t.key(Qt::Key_Return);
                t.pauses(0);
            }), "123456", QStringList { QStringLiteral("Not yet implemented. at roll 1") } },
        { "a screen reader's press while a box is open does nothing", false, Script([](InputOrderTest& t) {
              t.key(Qt::Key_Space);
              t.runToRest();
              t.m_boxes.real = true;
              t.whenABoxOpens([&t](QWindow* box) {
                  t.readerPresses(2);
                  t.keyInto(box, Qt::Key_Return);
              });
              t.key(Qt::Key_Space);
          }), "654321", QStringList { selectDice } },
        // F1, Return and 3 wait for the roll: the box takes Return, and 3,
        // typed after it, reaches the window once the box has closed.
        { "keys typed ahead into a box go to the box, and the rest to the window", false, Script([](InputOrderTest& t) {
              t.m_boxes.real = true;
              t.key(Qt::Key_Space);
              t.pauses(5);
              t.key(Qt::Key_F1);
              t.key(Qt::Key_Return);
              t.key(Qt::Key_3);
          }), "654*321", QStringList { QStringLiteral("Not yet implemented. at roll 2") } },
        { "a digit and then F1 held during a roll are handed on in that order", false, Script([](InputOrderTest& t) {
              t.m_boxes.real = true;
              t.noteAndCloseTheNextBox();
              t.key(Qt::Key_Space);
              t.pauses(5);
              t.key(Qt::Key_2);
              t.key(Qt::Key_F1);
              t.runToRest();
              QCOMPARE(t.m_seenWhileABoxWasOpen, QStringLiteral("&Roll (2nd) 65*4321"));
          }), "65*4321", QStringList { QStringLiteral("Not yet implemented. at roll 2") } },
        { "a click and then a key held during a roll are handed on in that order", false, Script([](InputOrderTest& t) {
              t.m_boxes.real = true;
              t.noteAndCloseTheNextBox();
              t.key(Qt::Key_Space);
              t.pauses(5);
              t.clickSlot(4);
              t.key(Qt::Key_F1);
              t.runToRest();
              QCOMPARE(t.m_seenWhileABoxWasOpen, QStringLiteral("&Roll (2nd) 6543*21"));
          }), "6543*21", QStringList { QStringLiteral("Not yet implemented. at roll 2") } },
    };
    const QList<int> readerDelays = m_reader ? QList<int> { 0, 50, 150 } : QList<int> { 0 };
    for (const int delay : readerDelays) {
        for (const Case& c : cases) {
            const QByteArray tag = m_reader ? QByteArray(c.name) + ", the reader answering after " + QByteArray::number(delay) + " ms"
                                           : QByteArray(c.name);
            QTest::newRow(tag.constData()) << delay << c.autoSort << c.script << c.dice << c.boxes;
        }
    }
}

void InputOrderTest::inputDuringAnOperationWaitsInItsOrder()
{
    QFETCH(bool, autoSort);
    QFETCH(Script, script);
    QFETCH(QString, dice);
    QFETCH(QStringList, boxes);
    m_form->MainMenuOptionsSortDiceAutomatically->setChecked(autoSort);

    script(*this);
    if (QTest::currentTestFailed())
        return;
    // A key handed on late (a reader's answer, a key passed on from a closed
    // box) may still come after the game first rests.
    (void)QTest::qWaitFor([&] {
        runToRest();
        return this->dice() == dice && m_boxes.shown == boxes;
    }, 2000);

    QCOMPARE(this->dice(), dice);
    QCOMPARE(m_boxes.shown, boxes);
}

QTEST_MAIN(InputOrderTest)
#include "input_order_test.moc"
