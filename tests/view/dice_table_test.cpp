/*
 * Drives DiceTable through the operations the turn cycle calls, using an InstantEventClock in
 * place of real time. Each pause an operation asks for is recorded in the clock's pauses, and its
 * duringPause hook lets a test inspect the image, the screen or a slot's look between frames. What
 * each operation returns is handed to finish(). The animation option reaches the table through a
 * lambda over m_animate, so a test can switch it between operations. table_probe supplies the
 * expected pictures, the slot corners and the pixel checks.
 */
#include "dice_table.h"
#include "fake_event_clock.h"
#include "finish.h"
#include "table_probe.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>
#include <numeric>

namespace tumblekast {

using namespace probe;
using test::finish;

// One of the table's operations, as the turn cycle calls it.
using Operation = std::function<void(DiceTable&)>;

}

// Registers Operation so that it can be a QTest data column read by QFETCH.
Q_DECLARE_METATYPE(tumblekast::Operation)

namespace tumblekast {

namespace {

// Dice as the tests write them: a face or "-" for each slot, with "*" after
// a marked die, e.g. "3 5* - - - -".
struct Dice {
    // Indexed by slot, 1 to SlotCount. The braces zero the rows, so an unset slot reads as empty
    // and unmarked.
    DiceRow faces {};
    MarkRow marks {};
};

// "3 5* - - - -" gives face 3 in slot 1 and a marked 5 in slot 2. left(1) drops the '*' before
// toInt, and any count other than six slots aborts the run.
Dice dice(const char* text)
{
    const QStringList dieTexts = QString::fromLatin1(text).split(u' ');
    if (dieTexts.size() != SlotCount)
        qFatal("not six slots: %s", text);
    Dice result;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const QString& die = dieTexts[slot - 1];
        result.faces[slot] = uint8_t(die == u"-" ? 0 : die.left(1).toInt());
        result.marks[slot] = die.endsWith(u'*');
    }
    return result;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    // Returns false, so each paint still reaches the widget after being counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

}

class DiceTableTest : public QObject {
    Q_OBJECT

private:
    bool m_animate = true;
    std::unique_ptr<InstantEventClock> m_clock;
    std::unique_ptr<DiceTable> m_table;

    const QImage& image() const { return m_table->image(); }
    int pausedMilliseconds() const
    {
        // The total of every pause asked for, in milliseconds.
        return int(std::accumulate(m_clock->pauses.begin(), m_clock->pauses.end(), std::chrono::milliseconds(0)).count());
    }
    // The pauses asked for, in milliseconds.
    std::vector<int> pauses() const
    {
        std::vector<int> milliseconds;
        for (const std::chrono::milliseconds pause : m_clock->pauses)
            milliseconds.push_back(int(pause.count()));
        return milliseconds;
    }

    void rollStill(int slot, int face)
    {
        // std::exchange saves the option and turns it off; it is restored after the roll.
        const bool animate = std::exchange(m_animate, false);
        finish(m_table->RollInDie(slot, face));
        m_animate = animate;
    }

    // Lays the dice on the painted table, without animation or pauses.
    void lay(const Dice& dice)
    {
        // Only slots with a face are rolled, and a mark comes after its die's roll.
        const bool animate = std::exchange(m_animate, false);
        for (int slot = 1; slot <= SlotCount; ++slot) {
            if (dice.faces[slot] == 0)
                continue;
            finish(m_table->RollInDie(slot, dice.faces[slot]));
            if (dice.marks[slot])
                finish(m_table->MarkDie(slot, dice.faces[slot]));
        }
        m_animate = animate;
    }

    // The frame is as many device pixels wide as the ratio holds whole ones,
    // its right and bottom edges at the ends of the image.
    int frameWidth() const { return int(std::floor(m_table->devicePixelRatioF() + 0.01)); }
    bool allBlackIn(const QRect& device) const
    {
        QImage plain = image();
        // The rectangles are in device pixels, so the copy's ratio is set to 1 before the check.
        plain.setDevicePixelRatio(1);
        return allOf(plain, device, Black);
    }
    // The last frameWidth columns of the image must all be black.
    bool rightEdgeWhole() const { return allBlackIn(QRect(image().width() - frameWidth(), 0, frameWidth(), image().height())); }
    bool bottomEdgeWhole() const { return allBlackIn(QRect(0, image().height() - frameWidth(), image().width(), frameWidth())); }

private slots:
    // Runs before each test function, so every test gets a fresh clock and a freshly painted table
    // that reads m_animate at each operation.
    void init()
    {
        m_animate = true;
        m_clock = std::make_unique<InstantEventClock>();
        m_table = std::make_unique<DiceTable>([this] { return m_animate; }, *m_clock);
        m_table->PaintTable();
    }

    // Every operation, animated or still, shows each of its frames before
    // the pause after it, and leaves the table on screen as the dice now lie.
    // No event loop runs during an animation, so a frame that is only
    // scheduled for painting, or a part of the table left out of the
    // repaint, would never be seen.
    void everyOperationPutsEachFrameAndItsResultOnScreen_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("animate");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("after");

        auto row = [](const char* name, const char* before, bool animate, Operation operation, int frames, const char* after) {
            QTest::newRow(name) << QString::fromLatin1(before) << animate << operation << frames << QString::fromLatin1(after);
        };
        // Painting the table clears every die and asks for no pause.
        row("paint over dice", "1 2 3* 4 5 6", true, [](DiceTable& t) { t.PaintTable(); }, 0, "- - - - - -");
        // The frame counts in these rows fit one frame plus 9 per slot travelled, with a roll
        // starting one slot past slot 6: slot 2 travels 5, so 1 + 9·5 = 46.
        row("roll in, animated", "3 - - - - -", true, [](DiceTable& t) { finish(t.RollInDie(2, 5)); }, 46, "3 5 - - - -");
        row("roll in, still", "3 - - - - -", false, [](DiceTable& t) { finish(t.RollInDie(2, 5)); }, 0, "3 5 - - - -");
        row("roll in by the right edge", "1 2 3 4 5 -", true, [](DiceTable& t) { finish(t.RollInDie(6, 6)); }, 10, "1 2 3 4 5 6");
        row("drop, animated", "1 2* 3 - - -", true, [](DiceTable& t) { finish(t.DropDie(2, 2)); }, 10, "1 - 3 - - -");
        row("drop, still", "1 2* 3 - - -", false, [](DiceTable& t) { finish(t.DropDie(2, 2)); }, 0, "1 - 3 - - -");
        row("drop from slot 6", "- - - - 2 4*", true, [](DiceTable& t) { finish(t.DropDie(6, 4)); }, 10, "- - - - 2 -");
        // Sliding from 4 to 2 travels two slots, 1 + 9·2 = 19; sliding from 6 to 1 travels five,
        // 46.
        row("slide, animated", "3 - - 6 - -", true, [](DiceTable& t) { finish(t.SlideDie(4, 2, 6)); }, 19, "3 6 - - - -");
        row("slide, still", "3 - - 6 - -", false, [](DiceTable& t) { finish(t.SlideDie(4, 2, 6)); }, 0, "3 6 - - - -");
        row("slide from slot 6", "- - - - - 1", true, [](DiceTable& t) { finish(t.SlideDie(6, 1, 1)); }, 46, "1 - - - - -");
        row("mark, animated", "- 5 - - - 2", true, [](DiceTable& t) { finish(t.MarkDie(2, 5)); }, 3, "- 5* - - - 2");
        row("mark, still", "- 5 - - - 2", false, [](DiceTable& t) { finish(t.MarkDie(2, 5)); }, 0, "- 5* - - - 2");
        row("mark in slot 6", "1 - - - - 4", true, [](DiceTable& t) { finish(t.MarkDie(6, 4)); }, 3, "1 - - - - 4*");
        row("unmark, animated", "- 5* - - - -", true, [](DiceTable& t) { finish(t.UnmarkDie(2, 5)); }, 3, "- 5 - - - -");
        row("unmark, still", "- 5* - - - -", false, [](DiceTable& t) { finish(t.UnmarkDie(2, 5)); }, 0, "- 5 - - - -");
        row("redraw after a sort", "6 5* 4 3 2 1", true, [](DiceTable& t) {
            const Dice sorted = dice("1 2 3 4 5* 6");
            t.RedrawDice(sorted.faces, sorted.marks);
        }, 0, "1 2 3 4 5* 6");
        row("redraw on the empty table", "- - - - - -", true, [](DiceTable& t) { t.RedrawDice(DiceRow {}, MarkRow {}); }, 0, "- - - - - -");
    }

    void everyOperationPutsEachFrameAndItsResultOnScreen()
    {
        QFETCH(QString, before);
        QFETCH(bool, animate);
        QFETCH(Operation, operation);
        QFETCH(int, frames);
        QFETCH(QString, after);
        // Compares screen grabs pixel for pixel, so it runs only at a ratio of 1.
        if (m_table->devicePixelRatioF() != 1)
            QSKIP("the offscreen platform grabs only as many device pixels as the window has logical ones");
        const Dice start = dice(qPrintable(before));
        lay(start);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
        // Before the operation, the screen must already show the laid dice.
        QCOMPARE(onScreen(*m_table), expectedTable(start.faces, start.marks));

        int framesBehind = 0;
        // Counts the pauses at which the screen differs from the table's image; each frame must be
        // on screen before the pause that follows it.
        m_clock->duringPause = [&] { framesBehind += onScreen(*m_table) == image() ? 0 : 1; };
        m_animate = animate;
        operation(*m_table);

        // One pause per frame, none when the operation is still.
        QCOMPARE(int(m_clock->pauses.size()), frames);
        QCOMPARE(framesBehind, 0);
        const Dice expected = dice(qPrintable(after));
        QCOMPARE(onScreen(*m_table), expectedTable(expected.faces, expected.marks));
    }

    // A window laid over the table and taken away between two frames of a
    // roll leaves that part of the screen for the table to draw afresh, as
    // it is at that moment: the frame of the roll, not nothing.
    void exposedBetweenFramesTheTableDrawsTheFrameItIsAt()
    {
        if (m_table->devicePixelRatioF() != 1)
            QSKIP("the offscreen platform grabs only as many device pixels as the window has logical ones");
        QWidget window;
        // Both widgets are children of window, which deletes them. The table uses the fixture's
        // clock and always animates.
        auto* table = new DiceTable([] { return true; }, *m_clock, &window);
        auto* cover = new QWidget(&window);
        cover->setGeometry(table->geometry());
        QPalette red;
        red.setColor(QPalette::Window, Qt::red);
        cover->setPalette(red);
        cover->setAutoFillBackground(true);
        cover->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        table->PaintTable();

        int covered = 0;
        int framesBehind = 0;
        // At each pause the red cover is shown and painted at once, so (100, 40) inside slot 2
        // must turn red, proving the table was really covered. The cover is then hidden and that
        // region repainted at once, and the table must paint the frame it is at.
        m_clock->duringPause = [&] {
            cover->show();
            cover->repaint();
            covered += onScreen(*table).pixel(100, 40) == QColor(Qt::red).rgb() ? 1 : 0;
            cover->hide();
            window.repaint(cover->geometry());
            framesBehind += onScreen(*table) == table->image() ? 0 : 1;
        };
        finish(table->RollInDie(2, 5));

        // The cover must have hidden the table at every pause, or the check proves nothing.
        QCOMPARE(covered, int(m_clock->pauses.size()));
        QCOMPARE(framesBehind, 0);
    }

    // What a slot shows, as a screen reader hears it: a die that starts to
    // leave is gone at once, one that rolls or slides in counts only once
    // it has arrived, and a mark once its last frame is drawn.
    void slotLookFollowsTheDiceAsTheyArriveAndLeave_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("slot");
        // The slot's look as the tests write a die: "5*", "5" or "-".
        QTest::addColumn<QString>("atFirstPause");
        QTest::addColumn<QString>("after");
        // The slots whose look changed, in the order the signals came.
        QTest::addColumn<QList<int>>("changedSlots");

        auto row = [](const char* name, const char* before, Operation operation, int slot, const char* atFirstPause,
                       const char* after, QList<int> changed) {
            QTest::newRow(name) << QString::fromLatin1(before) << operation << slot << QString::fromLatin1(atFirstPause)
                                << QString::fromLatin1(after) << changed;
        };
        row("drop", "1 2* 3 - - -", [](DiceTable& t) { finish(t.DropDie(2, 2)); }, 2, "-", "-", { 2 });
        row("roll in", "- - - - - -", [](DiceTable& t) { finish(t.RollInDie(2, 5)); }, 2, "-", "5", { 2 });
        // The die leaves slot 4 and only later arrives in slot 2, so slot 2 is still empty at the
        // first pause, and the changes come as 4 then 2.
        row("slide", "3 - - 6 - -", [](DiceTable& t) { finish(t.SlideDie(4, 2, 6)); }, 2, "-", "6", { 4, 2 });
        row("mark", "- 5 - - - 2", [](DiceTable& t) { finish(t.MarkDie(2, 5)); }, 2, "5", "5*", { 2 });
        row("unmark", "- 5* - - - 2", [](DiceTable& t) { finish(t.UnmarkDie(2, 5)); }, 2, "5*", "5", { 2 });
    }

    void slotLookFollowsTheDiceAsTheyArriveAndLeave()
    {
        QFETCH(QString, before);
        QFETCH(Operation, operation);
        QFETCH(int, slot);
        QFETCH(QString, atFirstPause);
        QFETCH(QString, after);
        QFETCH(QList<int>, changedSlots);
        lay(dice(qPrintable(before)));
        // Writes the slot's look as Dice writes a die: "5*", "5" or "-".
        const auto look = [this, slot] {
            const DiceTable::SlotLook shown = m_table->slotLook(slot);
            return shown.face == 0 ? QStringLiteral("-") : QString::number(shown.face) + (shown.marked ? QStringLiteral("*") : QString());
        };
        QStringList looksAtPauses;
        m_clock->duringPause = [&] { looksAtPauses << look(); };
        // Created before the operation, so that only its signals are counted.
        QSignalSpy changed(m_table.get(), &DiceTable::slotLookChanged);

        operation(*m_table);

        QVERIFY(!looksAtPauses.isEmpty());
        QCOMPARE(looksAtPauses.constFirst(), atFirstPause);
        QCOMPARE(look(), after);
        QList<int> changedInOrder;
        // Each signal's first argument is the slot.
        for (const QList<QVariant>& arguments : std::as_const(changed))
            changedInOrder << arguments.constFirst().toInt();
        QCOMPARE(changedInOrder, changedSlots);
    }

    // The table keeps the screen's device pixels, and a die there is the
    // picture made for that screen, or for a ratio in between, the next
    // larger one shrunk smoothly.
    void tableKeepsDevicePixelsAndTheDiceMadeForThem()
    {
        const qreal ratio = m_table->devicePixelRatioF();
        // At ratio 1.5 the 441 by 81 table has a 662 by 122 image, since qRound takes 661.5 and
        // 121.5 up.
        QCOMPARE(image().size(), QSize(qRound(441 * ratio), qRound(81 * ratio)));
        QCOMPARE(m_table->size(), QSize(441, 81));
        rollStill(3, 5);
        const int scale = int(std::ceil(ratio));
        const QString sheetName = scale == 1 ? QString(":/images/dice.png") : QString(":/images/dice@%1x.png").arg(scale);
        const int cell = 64 * scale;
        QImage expected = QImage(sheetName).convertToFormat(QImage::Format_RGB32).copy(4 * cell, 0, cell, cell);
        expected.setDevicePixelRatio(1);
        const int size = qRound(64 * ratio);
        if (size != cell)
            expected = expected.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Slot 3's die stands at logical (152, 8), 8 + 72·2 across.
        QImage shown = image().copy(qRound(152 * ratio), qRound(8 * ratio), size, size);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown, expected);
    }

    void dieRollsInFromTheRightEdgeToItsSlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("frames");
        for (const auto& [slot, frames] : { std::pair { 1, 55 }, { 2, 46 }, { 3, 37 }, { 4, 28 }, { 5, 19 }, { 6, 10 } })
            QTest::addRow("slot %d", slot) << slot << frames;
    }

    void dieRollsInFromTheRightEdgeToItsSlot()
    {
        QFETCH(int, slot);
        QFETCH(int, frames);
        int brokenEdges = 0;
        m_clock->duringPause = [&] { brokenEdges += rightEdgeWhole() ? 0 : 1; };
        finish(m_table->RollInDie(slot, 4));
        // One 4 ms pause per frame, matching the data rows.
        QCOMPARE(pauses(), std::vector<int>(size_t(frames), 4));
        QCOMPARE(brokenEdges, 0);
        QVERIFY(showsDie(image(), slotCorner(slot), plain(4)));
        // Everything right of the die up to x 440 is table green, from the gap after the slot
        // through the margin.
        QVERIFY(allOf(image(), QRect(72 * slot, 8, 440 - 72 * slot, 64), TableGreen));
        QVERIFY(rightEdgeWhole());
    }

    void firstRollOfSixDiceTakes195FramesAnd780Milliseconds()
    {
        for (int slot = 1; slot <= 6; ++slot)
            finish(m_table->RollInDie(slot, slot));
        // 195 = 55 + 46 + 37 + 28 + 19 + 10 frames, and 195 × 4 ms = 780.
        QCOMPARE(int(m_clock->pauses.size()), 195);
        QCOMPARE(pausedMilliseconds(), 780);
        for (int slot = 1; slot <= 6; ++slot)
            QVERIFY(showsDie(image(), slotCorner(slot), plain(slot)));
    }

    void droppedDieLeavesItsSlotGreenAndTheBottomEdgeWhole()
    {
        for (int slot = 2; slot <= 4; ++slot)
            rollStill(slot, 5);
        int brokenEdges = 0;
        m_clock->duringPause = [&] { brokenEdges += bottomEdgeWhole() ? 0 : 1; };
        finish(m_table->DropDie(3, 5));
        // A drop takes 10 frames of 8 ms each.
        QCOMPARE(pauses(), std::vector<int>(10, 8));
        QCOMPARE(brokenEdges, 0);
        // Slot 3 and the strip below it down to the bottom frame, the die's way out, are green.
        QVERIFY(allOf(image(), QRect(152, 8, 64, 72), TableGreen));
        QVERIFY(bottomEdgeWhole());
        QVERIFY(showsDie(image(), slotCorner(2), plain(5)));
        QVERIFY(showsDie(image(), slotCorner(4), plain(5)));
    }

    void stillSlideMovesTheDieInOneRepaint()
    {
        // A roll that keeps the dice of slots 1 and 4 moves slot 4 to slot 2.
        rollStill(1, 3);
        rollStill(4, 6);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
        PaintCounter paints;
        m_table->installEventFilter(&paints);
        m_animate = false;
        finish(m_table->SlideDie(4, 2, 6));
        // A still slide takes exactly one paint and no pause.
        QCOMPARE(paints.count, 1);
        QVERIFY(showsDie(image(), slotCorner(2), plain(6)));
        // Slot 4 and the gap after it, 224 to 295, are left green.
        QVERIFY(allOf(image(), QRect(224, 8, 72, 64), TableGreen));
        QVERIFY(showsDie(image(), slotCorner(1), plain(3)));
        QVERIFY(m_clock->pauses.empty());
    }

    void animatedSlideStartsWhereTheDieStands()
    {
        rollStill(5, 2);
        std::vector<bool> slot5AtFirstPause;
        // Records at every pause whether slot 5 still shows the die; only the first pause is
        // checked.
        m_clock->duringPause = [&] { slot5AtFirstPause.push_back(showsDie(image(), slotCorner(5), plain(2))); };
        finish(m_table->SlideDie(5, 3, 2));
        QCOMPARE(pauses(), std::vector<int>(19, 4));
        QVERIFY(slot5AtFirstPause.front());
        QVERIFY(showsDie(image(), slotCorner(3), plain(2)));
        // The gap after slot 3 and slots 4 to 6 are green.
        QVERIFY(allOf(image(), QRect(216, 8, 224, 64), TableGreen));
    }

    void markAndUnmarkStepThroughTheShrinkingFrames_data()
    {
        QTest::addColumn<bool>("mark");
        QTest::addColumn<std::vector<int>>("frames");
        QTest::addColumn<int>("finalLook");
        // Marking steps through shrinking frames 1, 2 and 3 and ends marked; unmarking runs back
        // and ends plain, each with three 16 ms pauses.
        QTest::newRow("mark") << true << std::vector { shrinking(5, 1), shrinking(5, 2), shrinking(5, 3) } << marked(5);
        QTest::newRow("unmark") << false << std::vector { shrinking(5, 3), shrinking(5, 2), shrinking(5, 1) } << plain(5);
    }

    void markAndUnmarkStepThroughTheShrinkingFrames()
    {
        QFETCH(bool, mark);
        QFETCH(std::vector<int>, frames);
        QFETCH(int, finalLook);
        rollStill(2, 5);
        std::vector<int> shown;
        m_clock->duringPause = [&] {
            // Tries all 30 picture indices at each pause; shown must equal frames, so exactly one
            // index must match at each pause.
            for (int index = 0; index < 30; ++index) {
                if (showsDie(image(), slotCorner(2), index))
                    shown.push_back(index);
            }
        };
        finish(mark ? m_table->MarkDie(2, 5) : m_table->UnmarkDie(2, 5));
        QCOMPARE(shown, frames);
        QCOMPARE(pauses(), std::vector<int>(3, 16));
        QVERIFY(showsDie(image(), slotCorner(2), finalLook));
    }

    void animationOptionIsReadAtEveryOperation()
    {
        finish(m_table->RollInDie(6, 3));
        // A roll into slot 6 takes 10 pauses, a still mark adds none, and an animated unmark adds
        // 3.
        QCOMPARE(int(m_clock->pauses.size()), 10);
        m_animate = false;
        finish(m_table->MarkDie(6, 3));
        QCOMPARE(int(m_clock->pauses.size()), 10);
        m_animate = true;
        finish(m_table->UnmarkDie(6, 3));
        QCOMPARE(int(m_clock->pauses.size()), 13);
    }

    void pressOnASlotReportsIt_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("slot"); // 0: nothing reported
        // Slot 1 covers columns 8 to 71 and rows 8 to 71, slot 2 starts at 80, and slot 6 ends at
        // 431; the gaps and margins report nothing.
        QTest::newRow("right column of slot 1") << Qt::LeftButton << QPoint(71, 40) << 1;
        QTest::newRow("gap, left column") << Qt::LeftButton << QPoint(72, 40) << 0;
        QTest::newRow("gap, right column") << Qt::LeftButton << QPoint(79, 40) << 0;
        QTest::newRow("left column of slot 2") << Qt::LeftButton << QPoint(80, 40) << 2;
        QTest::newRow("above the slots") << Qt::LeftButton << QPoint(40, 7) << 0;
        QTest::newRow("top row of slot 1") << Qt::LeftButton << QPoint(40, 8) << 1;
        QTest::newRow("bottom row of slot 1") << Qt::LeftButton << QPoint(40, 71) << 1;
        QTest::newRow("below the slots") << Qt::LeftButton << QPoint(40, 72) << 0;
        QTest::newRow("right margin") << Qt::LeftButton << QPoint(435, 40) << 0;
        QTest::newRow("slot 6") << Qt::LeftButton << QPoint(431, 71) << 6;
        QTest::newRow("right button on a die") << Qt::RightButton << QPoint(40, 40) << 0;
        QTest::newRow("middle button on a die") << Qt::MiddleButton << QPoint(40, 40) << 0;
    }

    void pressOnASlotReportsIt()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, at);
        QFETCH(int, slot);
        QSignalSpy pressed(m_table.get(), &DiceTable::diePressed);
        // The press carries Shift, so the expected reports must hold with a modifier held.
        QTest::mousePress(m_table.get(), button, Qt::ShiftModifier, at);
        QCOMPARE(pressed.count(), slot ? 1 : 0);
        if (slot)
            QCOMPARE(pressed.front().front().toInt(), slot);
    }

    void doubleClickTogglesTwice()
    {
        QSignalSpy pressed(m_table.get(), &DiceTable::diePressed);
        const QPointF at(100, 40);
        // Sent straight to the widget, so no click timing is involved: the press and then the
        // double click each report slot 2, 100 lying in its columns 80 to 143.
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_table.get(), &press);
        QCoreApplication::sendEvent(m_table.get(), &doubleClick);
        QCOMPARE(pressed.count(), 2);
    }
};

}

QTEST_MAIN(tumblekast::DiceTableTest)
#include "dice_table_test.moc"
