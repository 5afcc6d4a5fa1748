#include "game_accessibility.h"
#include "score_sheet.h"
#include "table_layout.h"
#include "test_doubles.h"

#include <QAccessible>
#include <QDialog>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using namespace tumblekast;
using namespace tumblekast::test;

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QAccessibleInterface* iface)
{
    return iface->text(QAccessible::Name);
}

// A screen reader's press arrives as input does, through the event queue.
void press(QAccessibleInterface* iface, const QString& action = QAccessibleActionInterface::pressAction())
{
    iface->actionInterface()->doAction(action);
    QCoreApplication::processEvents();
}

// Writes down, while it lives, what the game tells the accessibility layer,
// in two lists. `parts` has every event of the dice, the score cells and the
// two views, and every move of the focus: "Die 3 name", "Die 3 checked",
// "Cell 19,1 name" (row, player), "Dice table focus", "Roll (2nd) focus".
// `spoken` has what a screen reader that presents only the object in focus
// says: a newly focused object with its name, description and check state,
// a new check state of the object in focus, and nothing else. `dice` has
// every event of a die with what the die said of itself as it was sent:
// "Die 3 checked: Die 3: empty, not checked". It stands in for the
// desktop's bridge, as Qt's own tests do: the layer hands events to an
// installed handler only while accessibility is switched on, which the
// offscreen platform never does by itself, and it takes a plain function,
// hence one recorder at a time.
class AccessibilityEvents {
public:
    explicit AccessibilityEvents(const TMainForm& form)
        : m_dice(accessible(form.ImgTable))
        , m_scores(accessible(form.scoreSheet().findChild<QWidget*>(QStringLiteral("ImgScores"))))
    {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&record);
        platform()->setActive(true);
    }
    ~AccessibilityEvents()
    {
        platform()->setActive(m_wasActive);
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    QStringList parts;
    QStringList spoken;
    QStringList dice;

private:
    static void record(QAccessibleEvent* event) { s_current->write(*event); }

    void write(QAccessibleEvent& event)
    {
        QAccessibleInterface* iface = event.accessibleInterface();
        if (!iface)
            return;
        const bool focusEvent = event.type() == QAccessible::Focus;
        if (focusEvent)
            m_focus = iface;
        const QString part = partName(iface).isEmpty() && focusEvent ? nameOf(iface) : partName(iface);
        if (!part.isEmpty())
            parts << part + u' ' + what(event);
        if (iface->parent() == m_dice)
            dice << part + u' ' + what(event) + QStringLiteral(": ") + nameOf(iface) + QStringLiteral(", ") + checkState(iface);
        if (focusEvent)
            spoken << QStringList { nameOf(iface), iface->text(QAccessible::Description), checkState(iface) }
                          .filter(QRegularExpression(QStringLiteral(".")))
                          .join(QStringLiteral(", "));
        else if (iface == m_focus && event.type() == QAccessible::StateChanged
            && static_cast<QAccessibleStateChangeEvent&>(event).changedStates().checked)
            spoken << checkState(iface);
    }

    QString partName(QAccessibleInterface* iface) const
    {
        if (iface->parent() == m_dice)
            return QStringLiteral("Die %1").arg(m_dice->indexOfChild(iface) + 1);
        if (iface->parent() == m_scores) {
            const QAccessibleTableCellInterface& cell = *iface->tableCellInterface();
            return QStringLiteral("Cell %1,%2").arg(cell.rowIndex() + 1).arg(cell.columnIndex() + 1);
        }
        return {};
    }

    static QString checkState(QAccessibleInterface* iface)
    {
        if (!iface->state().checkable)
            return {};
        return iface->state().checked ? QStringLiteral("checked") : QStringLiteral("not checked");
    }

    static QString what(QAccessibleEvent& event)
    {
        switch (event.type()) {
        case QAccessible::NameChanged:
            return QStringLiteral("name");
        case QAccessible::Focus:
            return QStringLiteral("focus");
        case QAccessible::StateChanged:
            return static_cast<QAccessibleStateChangeEvent&>(event).changedStates().checked ? QStringLiteral("checked")
                                                                                            : QStringLiteral("state");
        default:
            return QStringLiteral("event %1").arg(int(event.type()), 0, 16);
        }
    }

    static QPlatformAccessibility* platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }

    static inline AccessibilityEvents* s_current = nullptr;
    QAccessibleInterface* m_dice;
    QAccessibleInterface* m_scores;
    QAccessibleInterface* m_focus = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_wasActive = platform()->isActive();
};

}

// What a screen reader finds in the game window and what it can do there,
// through the same interfaces that the desktop's accessibility bridge uses.
// The game is played by clicks as a player would, and the reader's view is
// compared with what the screen shows.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void diceReadAsTheTableShowsThem_data();
    void diceReadAsTheTableShowsThem();
    void finishedChangesAreAnnouncedOnce_data();
    void finishedChangesAreAnnouncedOnce();
    void dieActionMarksLikeAClick_data();
    void dieActionMarksLikeAClick();
    void dieActionDuringARollWaitsForTheRoll();
    void aDieRolledAwayIsNeverToldAsChecked();
    void pressWhileABoxIsOpenIsDropped_data();
    void pressWhileABoxIsOpenIsDropped();
    void bigButtonsAreNamed_data();
    void bigButtonsAreNamed();
    void sheetControlsAreNamed_data();
    void sheetControlsAreNamed();
    void bookingThroughThePressActionShowsInTheTable_data();
    void bookingThroughThePressActionShowsInTheTable();
    void aTurnIsSpokenOnceForEachAction();
    void theLastBookingEndsWithTheFinalTotal();
    void scoreCellsLieOverTheGrid_data();
    void scoreCellsLieOverTheGrid();

private:
    // Plays a script of clicks: R the roll button, S sort, I invert, C the
    // Chance button, and a digit the die in that slot; K and a digit presses
    // that digit's key.
    void play(const QString& script);
    void pressKey(const QString& key);
    QAccessibleInterface* die(int slot) const { return accessible(m_form->ImgTable)->child(slot - 1); }
    QAccessibleInterface* scoreCell(int row) const;

    // Made before any widget, as the game makes it.
    GameAccessibility m_accessibility;
    FormFixture m_fixture;
    std::unique_ptr<TMainForm> m_form;
};

void AccessibilityTest::init()
{
    QFile::remove(settingsBesideProgram());
    m_fixture.boxes.shown.clear();
    m_fixture.faces.clear();
    m_fixture.clock.duringPause = nullptr;
    m_form = m_fixture.makeForm();
    m_accessibility.follow(m_form->game(), *m_form->ImgTable, m_form->scoreSheet(), *m_form->BtnRoll);
    connect(m_form.get(), &TMainForm::inputHandled, &m_accessibility, &GameAccessibility::actionFinished);
}

void AccessibilityTest::cleanup()
{
    m_accessibility.stopFollowing();
    m_form.reset();
}

void AccessibilityTest::play(const QString& script)
{
    for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"R")
            m_form->BtnRoll->click();
        else if (step == u"S")
            m_form->BtnSort->click();
        else if (step == u"I")
            m_form->BtnInvert->click();
        else if (step == u"C")
            m_form->scoreSheet().categoryButton(19)->click();
        else if (step.startsWith(u'K'))
            QTest::keyClick(m_form.get(), step.back().toLatin1());
        else
            QTest::mouseClick(m_form->ImgTable, Qt::LeftButton, {}, TableLayout::slotRect(step.toInt()).center());
    }
}

// A key by its name ("Space", "Down", "3"), as the window system sends it.
void AccessibilityTest::pressKey(const QString& key)
{
    const QKeySequence sequence(key);
    QTest::keyClick(m_form.get(), Qt::Key(sequence[0].key()));
}

QAccessibleInterface* AccessibilityTest::scoreCell(int row) const
{
    QWidget* grid = m_form->scoreSheet().findChild<QWidget*>(QStringLiteral("ImgScores"));
    return accessible(grid)->tableInterface()->cellAt(row - 1, 0);
}

void AccessibilityTest::diceReadAsTheTableShowsThem_data()
{
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("shown");
    // "x" for a marked die, "-" for the others.
    QTest::addColumn<QString>("marks");

    const QList<int> first { 3, 1, 4, 1, 5, 6 };
    QTest::newRow("before the first roll") << QList<int> {} << "" << "empty empty empty empty empty empty" << "------";
    QTest::newRow("after the first roll") << first << "R" << "three one four one five six" << "------";
    QTest::newRow("marked by clicks") << first << "R 2 4" << "three one four one five six" << "-x-x--";
    QTest::newRow("a click on a marked die unmarks it") << first << "R 2 4 2" << "three one four one five six" << "---x--";
    QTest::newRow("kept dice close up, new ones roll in") << first + QList<int> { 2, 2 } << "R 2 4 R"
                                                           << "three four five six two two" << "------";
    QTest::newRow("sorted, the marks travel along") << first << "R 2 S" << "one one three four five six" << "x-----";
    QTest::newRow("inverted") << first << "R 1 I" << "three one four one five six" << "-xxxxx";
    QTest::newRow("after a booking the table is empty") << first << "R 3 C" << "empty empty empty empty empty empty" << "------";
}

void AccessibilityTest::diceReadAsTheTableShowsThem()
{
    QFETCH(QList<int>, faces);
    QFETCH(QString, script);
    QFETCH(QString, shown);
    QFETCH(QString, marks);
    m_fixture.faces.assign(faces.begin(), faces.end());

    play(script);

    QAccessibleInterface* table = accessible(m_form->ImgTable);
    QCOMPARE(table->childCount(), 6);
    const QStringList words = shown.split(u' ');
    for (int slot = 1; slot <= 6; ++slot) {
        QAccessibleInterface* slotFace = die(slot);
        QCOMPARE(nameOf(slotFace), QStringLiteral("Die %1: %2").arg(slot).arg(words[slot - 1]));
        QCOMPARE(slotFace->role(), QAccessible::CheckBox);
        QVERIFY(slotFace->state().checkable);
        QCOMPARE(slotFace->state().checked, marks[slot - 1] == u'x');
        QCOMPARE(slotFace->parent(), table);
        QCOMPARE(table->indexOfChild(slotFace), slot - 1);
        const QRect square = TableLayout::slotRect(slot);
        QCOMPARE(slotFace->rect(), QRect(m_form->ImgTable->mapToGlobal(square.topLeft()), QSize(64, 64)));
    }
}

void AccessibilityTest::finishedChangesAreAnnouncedOnce_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("animated");
    // What the die in focus tells as it changes and the move of the focus
    // first, in order; then the rest in any order. A part that changes twice
    // is listed twice.
    QTest::addColumn<QStringList>("events");

    // The reader follows the object in focus and hears of the others only
    // so that what it knows of them stays true.
    const QStringList rolledIn { "Die 1 name", "Die 2 name", "Die 3 name", "Die 4 name", "Die 5 name", "Die 6 name" };
    QTest::newRow("six dice roll in") << "" << "R" << true << QStringList { "Roll (2nd) focus" } + rolledIn;
    // 3 1 4x 1 5 6 sorted is 1 1 3 4x 5 6.
    QTest::newRow("a roll after a sort")
        << "R 3 S" << "R" << true
        << QStringList { "Roll (3rd) focus", "Die 4 name", "Die 4 checked", "Die 5 name", "Die 6 name" };
    QTest::newRow("a mark by its key") << "R" << "K3" << true << QStringList { "Die 3 focus" };
    QTest::newRow("a mark by a click") << "R" << "5" << true << QStringList { "Die 5 focus" };
    QTest::newRow("an unmark of the die in focus") << "R 5" << "5" << true << QStringList { "Die 5 checked" };
    QTest::newRow("a refused click tells nothing") << "" << "2" << false << QStringList {};
    const QStringList allChecked { "Die 1 checked", "Die 2 checked", "Die 3 checked", "Die 4 checked",
        "Die 5 checked", "Die 6 checked" };
    QTest::newRow("inverted marks, the die in focus first")
        << "R 1" << "I" << true << QStringList { "Die 1 checked", "Dice table focus" } + allChecked.mid(1);
    QTest::newRow("inverted again, told by the roll button, as the table is in focus")
        << "R 1 I" << "I" << true << QStringList { "Roll (2nd) focus" } + allChecked;
    // 3 1x 4 1 5 6 becomes 1x 1 3 4 5 6: the second slot keeps its face.
    QTest::newRow("sorted, only changed faces and marks")
        << "R 2" << "S" << false
        << QStringList { "Die 2 checked", "Dice table focus", "Die 1 name", "Die 1 checked", "Die 3 name",
               "Die 4 name" };
    // 3 1x 4 1x 5 6 becomes 3 4 5 6 2 2: each changed slot once, however
    // often it changed on the way, but for the die in focus, which leaves
    // and is replaced by the six.
    QTest::newRow("drops, slides and a roll each once")
        << "R 2 4" << "R" << true
        << QStringList { "Die 4 name", "Die 4 checked", "Die 4 name", "Roll (3rd) focus", "Die 2 name",
               "Die 2 checked", "Die 3 name", "Die 5 name", "Die 6 name" };
    QTest::newRow("a booking writes its cell and the total, and the dice leave")
        << "R" << "C" << true << QStringList { "Scores focus", "Cell 19,1 name", "Cell 21,1 name" } + rolledIn;
}

// A screen reader is to hear each finished change of a die or a score once,
// never each frame of its animation, and only of the parts that changed.
void AccessibilityTest::finishedChangesAreAnnouncedOnce()
{
    QFETCH(QString, before);
    QFETCH(QString, script);
    QFETCH(bool, animated);
    QFETCH(QStringList, events);
    m_fixture.faces = { 3, 1, 4, 1, 5, 6, 2, 2 };
    play(before);
    m_fixture.clock.pauses.clear();

    AccessibilityEvents heard(*m_form);
    play(script);

    // More frames than events: one event a frame would not pass unnoticed.
    const auto pauses = qsizetype(m_fixture.clock.pauses.size());
    if (animated)
        QVERIFY2(pauses > events.size(), qPrintable(QString::number(pauses)));
    const qsizetype inOrder = std::max<qsizetype>(events.indexOf(QRegularExpression(QStringLiteral(" focus$"))) + 1, 1);
    QCOMPARE(heard.parts.mid(0, inOrder), events.mid(0, inOrder));
    heard.parts.sort();
    events.sort();
    QCOMPARE(heard.parts, events);
}

void AccessibilityTest::dieActionMarksLikeAClick_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("marked");

    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("toggle marks") << "R" << toggle << true;
    QTest::newRow("press marks") << "R" << press << true;
    QTest::newRow("toggle unmarks a marked die") << "R 3" << toggle << false;
    QTest::newRow("an empty slot is refused") << "" << toggle << false;
    QTest::newRow("no mark once no roll is left") << "R 1 R 1 R" << press << false;
}

void AccessibilityTest::dieActionMarksLikeAClick()
{
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(bool, marked);
    m_fixture.faces = { 3, 1, 4, 1, 5, 6, 2, 2 };
    play(before);

    QAccessibleActionInterface* actions = die(3)->actionInterface();
    QCOMPARE(actions->actionNames(), (QStringList { QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction() }));
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::toggleAction()), QStringList { QStringLiteral("3") });
    press(die(3), action);

    QCOMPARE(die(3)->state().checked, marked);
    QCOMPARE(bool(m_form->game().state().RollMark[3]), marked);
    QVERIFY(m_fixture.boxes.shown.isEmpty());
}

// A press that arrives while the dice roll in waits in the queue until the
// roll is done, as a click would, and then marks the die that has arrived.
void AccessibilityTest::dieActionDuringARollWaitsForTheRoll()
{
    m_fixture.faces = { 3, 1, 4, 1, 5, 6 };
    bool pressed = false;
    bool markedAtOnce = false;
    m_fixture.clock.duringPause = [&] {
        if (!std::exchange(pressed, true)) {
            die(6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            markedAtOnce = m_form->game().state().RollMark[6];
        }
    };

    play("R");
    QVERIFY(pressed);
    QVERIFY(!markedAtOnce);

    QCOMPARE(nameOf(die(6)), QStringLiteral("Die 6: six"));
    QVERIFY(die(6)->state().checked);
    QVERIFY(m_form->game().state().RollMark[6]);
}

// The die just marked has the reader's focus when the roll that waited for
// the mark takes it away. The reader is told of the die as the table shows
// it: gone, then the die that slides into its slot, never the marked die that
// has left. A die read from the game's count instead is still marked while
// it drops.
void AccessibilityTest::aDieRolledAwayIsNeverToldAsChecked()
{
    m_fixture.faces = { 3, 1, 4, 1, 5, 6, 2 };
    play("R");
    bool rolled = false;
    m_fixture.clock.duringPause = [&] {
        if (!std::exchange(rolled, true))
            pressKey(QStringLiteral("Space"));
    };
    AccessibilityEvents heard(*m_form);

    pressKey(QStringLiteral("3"));
    QTRY_COMPARE(m_form->game().state().RollNo, 3);

    QVERIFY(rolled);
    QCOMPARE(heard.dice, (QStringList { "Die 3 focus: Die 3: four, checked",
                             "Die 3 name: Die 3: empty, not checked",
                             "Die 3 checked: Die 3: empty, not checked",
                             "Die 3 name: Die 3: one, not checked",
                             "Die 4 name: Die 4: five, not checked",
                             "Die 5 name: Die 5: six, not checked",
                             "Die 6 name: Die 6: two, not checked" }));
    QCOMPARE(heard.parts.filter(QStringLiteral("Roll")), QStringList { "Roll (3rd) focus" });
    QCOMPARE(heard.parts.indexOf(QStringLiteral("Roll (3rd) focus")), 4);
}

void AccessibilityTest::pressWhileABoxIsOpenIsDropped_data()
{
    QTest::addColumn<QString>("control");

    QTest::newRow("a die") << "die";
    QTest::newRow("a category") << "category";
    QTest::newRow("the roll button") << "roll";
}

// A box keeps the window from taking clicks; a press made meanwhile is lost,
// not kept for later.
void AccessibilityTest::pressWhileABoxIsOpenIsDropped()
{
    QFETCH(QString, control);
    m_fixture.faces = { 3, 1, 4, 1, 5, 6 };
    play("R");
    const GameState before = m_form->game().state();
    QAccessibleInterface* target = control == u"die" ? die(2)
        : control == u"roll"                          ? accessible(m_form->BtnRoll)
                                                      : accessible(m_form->scoreSheet().categoryButton(19));
    auto box = std::make_unique<QDialog>();
    box->setWindowModality(Qt::ApplicationModal);
    box->show();

    press(target);
    box.reset();
    QCoreApplication::processEvents();

    QCOMPARE(m_form->game().state().RollMark, before.RollMark);
    QCOMPARE(m_form->game().state().RollNo, before.RollNo);
    QCOMPARE(m_form->game().state().Score, before.Score);
    QCOMPARE(nameOf(scoreCell(19)), QString());
    QVERIFY(m_fixture.boxes.shown.isEmpty());
}

void AccessibilityTest::bigButtonsAreNamed_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("roll");
    QTest::addColumn<bool>("rollEnabled");
    QTest::addColumn<QStringList>("rollKey");

    const QStringList altR { "Alt+R" };
    QTest::newRow("before the first roll") << "" << "Roll (1st)" << true << altR;
    QTest::newRow("after the first roll") << "R" << "Roll (2nd)" << true << altR;
    QTest::newRow("after the second roll") << "R 1 R" << "Roll (3rd)" << true << altR;
    QTest::newRow("after the third roll") << "R 1 R 1 R" << "Place score" << false << QStringList {};
}

void AccessibilityTest::bigButtonsAreNamed()
{
    QFETCH(QString, script);
    QFETCH(QString, roll);
    QFETCH(bool, rollEnabled);
    QFETCH(QStringList, rollKey);
    m_fixture.faces = { 1, 2, 3, 4, 5, 6, 6, 6 };

    play(script);

    QAccessibleInterface* rollButton = accessible(m_form->BtnRoll);
    QCOMPARE(nameOf(rollButton), roll);
    QCOMPARE(rollButton->state().disabled, !rollEnabled);
    // A disabled button takes no press.
    QCOMPARE(rollButton->actionInterface()->actionNames().size(), rollEnabled ? 1 : 0);
    QCOMPARE(rollButton->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()), rollKey);
    QCOMPARE(nameOf(accessible(m_form->BtnSort)), QStringLiteral("Sort dice"));
    QCOMPARE(nameOf(accessible(m_form->BtnInvert)), QStringLiteral("Invert selection"));
    for (QToolButton* button : { m_form->BtnRoll, m_form->BtnSort, m_form->BtnInvert })
        QCOMPARE(accessible(button)->role(), QAccessible::Button);
}

void AccessibilityTest::sheetControlsAreNamed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("description");

    QTest::newRow("Ones") << "BtnOnes" << "Ones" << QAccessible::Button << "Roll as many ones as possible.";
    QTest::newRow("Twos") << "BtnTwos" << "Twos" << QAccessible::Button << "";
    QTest::newRow("Low straight") << "BtnLowStraight" << "Low straight" << QAccessible::Button << "1 - 2 - 3 - 4 - 5";
    QTest::newRow("Yatzy") << "BtnYatzy" << "Yatzy" << QAccessible::Button << "6 of a kind";
    QTest::newRow("Sum") << "LabelSum" << "Sum" << QAccessible::StaticText << "";
    QTest::newRow("Bonus") << "LabelBonus" << "Bonus" << QAccessible::StaticText << "";
    QTest::newRow("Total") << "LabelTotal" << "Total" << QAccessible::StaticText << "";
    QTest::newRow("Player 1") << "LabelPlayer1" << "Player 1" << QAccessible::StaticText << "";
    QTest::newRow("Player 4") << "LabelPlayer4" << "Player 4" << QAccessible::StaticText << "";
}

void AccessibilityTest::sheetControlsAreNamed()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, description);

    QAccessibleInterface* iface = accessible(m_form->scoreSheet().findChild<QWidget*>(control));

    QCOMPARE(nameOf(iface), name);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

void AccessibilityTest::bookingThroughThePressActionShowsInTheTable_data()
{
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("two pair after the first roll earns 10 more")
        << QList<int> { 5, 5, 3, 3, 1, 2 } << 10 << "2 pair" << "16, early 10" << "" << "26" << QStringList {};
    QTest::newRow("ones write the Sum too")
        << QList<int> { 1, 2, 3, 4, 5, 6 } << 1 << "Ones" << "1" << "1" << "1" << QStringList {};
    QTest::newRow("a scratch asks first and writes no mark")
        << QList<int> { 1, 1, 2, 2, 3, 4 } << 20 << "Yatzy" << "0" << "" << "0"
        << QStringList { "Confirm: You don't have a Yatzy. Scratch?" };
    QTest::newRow("no booking before a roll")
        << QList<int> {} << 19 << "Chance" << "" << "" << "" << QStringList {};
}

void AccessibilityTest::bookingThroughThePressActionShowsInTheTable()
{
    QFETCH(QList<int>, faces);
    QFETCH(int, row);
    QFETCH(QString, header);
    QFETCH(QString, cell);
    QFETCH(QString, sum);
    QFETCH(QString, total);
    QFETCH(QStringList, boxes);
    m_fixture.faces.assign(faces.begin(), faces.end());
    if (!faces.isEmpty())
        play("R");
    QToolButton* button = m_form->scoreSheet().categoryButton(row);

    press(accessible(button));

    QCOMPARE(m_fixture.boxes.shown, boxes);
    QCOMPARE(nameOf(scoreCell(row)), cell);
    QCOMPARE(nameOf(scoreCell(7)), sum);
    QCOMPARE(nameOf(scoreCell(21)), total);
    QCOMPARE(accessible(button)->state().disabled, !cell.isEmpty());

    QAccessibleTableCellInterface* position = scoreCell(row)->tableCellInterface();
    QCOMPARE(position->rowIndex(), row - 1);
    QCOMPARE(position->columnIndex(), 0);
    QCOMPARE(position->rowHeaderCells().size(), 1);
    QCOMPARE(nameOf(position->rowHeaderCells().constFirst()), header);
    QCOMPARE(position->columnHeaderCells().size(), 1);
    QCOMPARE(nameOf(position->columnHeaderCells().constFirst()), QStringLiteral("Player 1"));
    QAccessibleTableInterface* table = position->table()->tableInterface();
    QCOMPARE(table->rowCount(), 21);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->rowDescription(row - 1), header);
    QCOMPARE(table->columnDescription(3), QStringLiteral("Player 4"));
    QCOMPARE(nameOf(table->cellAt(row - 1, 1)), QString());
}

// A turn played from the keyboard, and what a screen reader that follows
// only the object in focus says after each key: once a key's action is
// done, exactly once, and nothing for a key that changes nothing.
void AccessibilityTest::aTurnIsSpokenOnceForEachAction()
{
    struct Step {
        const char* keys;
        QStringList spoken;
    };
    const std::vector<Step> turn {
        { "Space", { "Roll (2nd), three, one, four, one, five, six." } },
        { "2", { "Die 2: one, checked" } },
        { "4", { "Die 4: one, checked" } },
        { "4", { "not checked" } },
        { "sort", { "Dice table, one marked, one, three, four, five, six." } },
        // The table is in focus already, and a reader speaks only of an
        // object that gains it.
        { "invert", { "Roll (2nd), one, one marked, three marked, four marked, five marked, six marked." } },
        { "Space", { "Dice table, one, two, two, two, two, two. Roll (3rd)." } },
        // A roll asks for dice to roll; a box says so, and nothing changed.
        { "Space", {} },
        { "Down", { "Ones, 1" } },
        { "Down", { "Twos, 10" } },
        { "Up Up", { "Ones, 1" } },
        { "End", { "Yatzy, scratch" } },
        // The question is answered No: nothing is booked.
        { "Return", {} },
        { "Escape Return", {} },
        { "Home Down", { "Ones, 1", "Twos, 10" } },
        { "Return", { "Scores, Twos, 10. Sum 10. Total 10." } },
        { "Space", { "Roll (2nd), six, five, four, three, two, one." } },
        { "Down", { "Ones, 1" } },
        { "End", { "Yatzy, scratch" } },
        { "Home", { "Ones, 1" } },
        { "Return", { "Scores, Ones, 1. Sum 11. Total 11." } },
    };
    m_fixture.faces = { 3, 1, 4, 1, 5, 6, 2, 2, 2, 2, 2, 6, 5, 4, 3, 2, 1 };
    m_fixture.boxes.confirmAnswers = { false };
    AccessibilityEvents heard(*m_form);

    for (const Step& step : turn) {
        heard.spoken.clear();
        for (const QString& key : QString::fromLatin1(step.keys).split(u' ')) {
            if (key == u"sort")
                m_form->BtnSort->click();
            else if (key == u"invert")
                m_form->BtnInvert->click();
            else
                pressKey(key);
        }
        QVERIFY2(heard.spoken == step.spoken, qPrintable(step.keys + QStringLiteral(": ") + heard.spoken.join(u'|')));
    }
    QCOMPARE(m_fixture.boxes.shown, (QStringList { "Information: Please select which dice to roll.",
                                        "Confirm: You don't have a Yatzy. Scratch?" }));
}

// The end box comes first; the final total is said once it is closed.
void AccessibilityTest::theLastBookingEndsWithTheFinalTotal()
{
    const QList<int> open { 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 };
    for (int turn = 0; turn < open.size(); ++turn)
        m_fixture.faces.insert(m_fixture.faces.end(), { 1, 1, 1, 1, 1, 1 });
    for (const int row : open.mid(0, open.size() - 1)) {
        play("R");
        m_form->scoreSheet().categoryButton(row)->click();
    }
    play("R");
    AccessibilityEvents heard(*m_form);

    pressKey(QStringLiteral("Down"));
    pressKey(QStringLiteral("Return"));

    QCOMPARE(m_fixture.boxes.shown.constLast(), QStringLiteral("Information: Wheeeeeeeeeeeeeeeeeeeee"));
    const int total = m_form->game().state().Score[Row::Total];
    const QString finalText = QStringLiteral("Scores, Yatzy, 56, early 10. Final total %1.").arg(total);
    QCOMPARE(heard.spoken, (QStringList { "Yatzy, 56, early 10", finalText }));

    // A busy reader asks what the scores were brought into focus to tell
    // only after the keyboard focus has come back to the window with it,
    // which takes the reader's focus along.
    emit qApp->focusObjectChanged(m_form.get());
    QAccessibleInterface* scores = accessible(m_form->scoreSheet().findChild<QWidget*>(QStringLiteral("ImgScores")));
    QCOMPARE(scores->text(QAccessible::Name) + QStringLiteral(", ") + scores->text(QAccessible::Description), finalText);
}

void AccessibilityTest::scoreCellsLieOverTheGrid_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    QTest::newRow("Ones, player 1") << 1 << 1;
    QTest::newRow("Bonus, player 2") << 8 << 2;
    QTest::newRow("Chance, player 3") << 19 << 3;
    QTest::newRow("Total, player 4") << 21 << 4;
}

// A screen reader shows, and clicks, a cell where its rectangle says: one
// row off and the reader's outline sits on the neighbour's number.
void AccessibilityTest::scoreCellsLieOverTheGrid()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QWidget* grid = m_form->scoreSheet().findChild<QWidget*>(QStringLiteral("ImgScores"));
    QAccessibleInterface* cell = accessible(grid)->tableInterface()->cellAt(row - 1, column - 1);

    QCOMPARE(cell->role(), QAccessible::Cell);
    const QRect expected(grid->mapToGlobal(QPoint(83 * (column - 1), 16 * (row - 1))), QSize(83, 16));
    QCOMPARE(cell->rect(), expected);
    QVERIFY(cell->state().readOnly);
    QCOMPARE(accessible(grid)->childAt(expected.center().x(), expected.center().y()), cell);
    m_form->show();
    QVERIFY(!cell->state().invisible);
    m_form->hide();
    QVERIFY(cell->state().invisible);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
