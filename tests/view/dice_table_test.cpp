#include "dice_table.h"
#include "table_layout.h"
#include "table_probe.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <numeric>

namespace tumblekast {

using namespace probe;

namespace {

constexpr int plain(int face) { return face - 1; }
constexpr int marked(int face) { return face + 23; }
constexpr int shrinking(int face, int frame) { return face + 6 * frame - 1; }

QPoint slotCorner(int slot) { return TableLayout::slotRect(slot).topLeft(); }

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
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
    std::vector<int> m_pauses;
    // Runs at every pause, while the frame just shown is in the image.
    std::function<void()> m_duringPause;
    std::unique_ptr<DiceTable> m_table;

    const QImage& image() const { return m_table->image(); }
    int pausedMilliseconds() const { return std::accumulate(m_pauses.begin(), m_pauses.end(), 0); }

    void rollStill(int slot, int face)
    {
        const bool animate = std::exchange(m_animate, false);
        m_table->RollInDie(slot, face);
        m_animate = animate;
    }

    bool rightEdgeWhole() const { return allOf(image(), QRect(440, 0, 1, 81), Black); }
    bool bottomEdgeWhole() const { return allOf(image(), QRect(0, 80, 441, 1), Black); }

private slots:
    void init()
    {
        m_animate = true;
        m_pauses.clear();
        m_duringPause = nullptr;
        m_table = std::make_unique<DiceTable>([this] { return m_animate; });
        m_table->setSleep([this](int milliseconds) {
            m_pauses.push_back(milliseconds);
            if (m_duringPause)
                m_duringPause();
        });
        m_table->PaintTable();
    }

    void paintTableLaysGreenFeltInABlackFrame()
    {
        QCOMPARE(image().size(), QSize(441, 81));
        QVERIFY(allOf(image(), QRect(1, 1, 439, 79), TableGreen));
        QVERIFY(allOf(image(), QRect(0, 0, 441, 1), Black));
        QVERIFY(allOf(image(), QRect(0, 0, 1, 81), Black));
        QVERIFY(rightEdgeWhole());
        QVERIFY(bottomEdgeWhole());
        QVERIFY(m_pauses.empty());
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
        m_duringPause = [&] { brokenEdges += rightEdgeWhole() ? 0 : 1; };
        m_table->RollInDie(slot, 4);
        QCOMPARE(m_pauses, std::vector<int>(size_t(frames), 4));
        QCOMPARE(brokenEdges, 0);
        QVERIFY(showsDie(image(), slotCorner(slot), plain(4)));
        QVERIFY(allOf(image(), QRect(72 * slot, 8, 440 - 72 * slot, 64), TableGreen));
        QVERIFY(rightEdgeWhole());
    }

    void everyFrameIsOnScreenBeforeItsPause()
    {
        // No event loop runs during an animation, so a frame that is only
        // scheduled for painting would never be seen.
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table.get()));
        int framesBehind = 0;
        m_duringPause = [&] {
            const QImage onScreen = m_table->screen()->grabWindow(m_table->winId()).toImage();
            framesBehind += onScreen.convertToFormat(QImage::Format_RGB32) == image() ? 0 : 1;
        };
        m_table->RollInDie(6, 2);
        m_table->MarkDie(6, 2);
        m_table->DropDie(6, 2);
        QCOMPARE(int(m_pauses.size()), 10 + 3 + 10);
        QCOMPARE(framesBehind, 0);
    }

    void firstRollOfSixDiceTakes195FramesAnd780Milliseconds()
    {
        for (int slot = 1; slot <= 6; ++slot)
            m_table->RollInDie(slot, slot);
        QCOMPARE(int(m_pauses.size()), 195);
        QCOMPARE(pausedMilliseconds(), 780);
        for (int slot = 1; slot <= 6; ++slot)
            QVERIFY(showsDie(image(), slotCorner(slot), plain(slot)));
    }

    void droppedDieLeavesItsSlotGreenAndTheBottomEdgeWhole()
    {
        for (int slot = 2; slot <= 4; ++slot)
            rollStill(slot, 5);
        int brokenEdges = 0;
        m_duringPause = [&] { brokenEdges += bottomEdgeWhole() ? 0 : 1; };
        m_table->DropDie(3, 5);
        QCOMPARE(m_pauses, std::vector<int>(10, 8));
        QCOMPARE(brokenEdges, 0);
        QVERIFY(allOf(image(), QRect(152, 8, 64, 72), TableGreen));
        QVERIFY(bottomEdgeWhole());
        QVERIFY(showsDie(image(), slotCorner(2), plain(5)));
        QVERIFY(showsDie(image(), slotCorner(4), plain(5)));
    }

    void dropWithoutAnimationClearsTheSlotAtOnce()
    {
        rollStill(6, 2);
        m_animate = false;
        m_table->DropDie(6, 2);
        QVERIFY(m_pauses.empty());
        QVERIFY(allOf(image(), QRect(1, 1, 439, 79), TableGreen));
        QVERIFY(rightEdgeWhole());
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
        m_table->SlideDie(4, 2, 6);
        QCOMPARE(paints.count, 1);
        QVERIFY(showsDie(image(), slotCorner(2), plain(6)));
        QVERIFY(allOf(image(), QRect(224, 8, 72, 64), TableGreen));
        QVERIFY(showsDie(image(), slotCorner(1), plain(3)));
        QVERIFY(m_pauses.empty());
    }

    void animatedSlideStartsWhereTheDieStands()
    {
        rollStill(5, 2);
        std::vector<bool> slot5AtFirstPause;
        m_duringPause = [&] { slot5AtFirstPause.push_back(showsDie(image(), slotCorner(5), plain(2))); };
        m_table->SlideDie(5, 3, 2);
        QCOMPARE(m_pauses, std::vector<int>(19, 4));
        QVERIFY(slot5AtFirstPause.front());
        QVERIFY(showsDie(image(), slotCorner(3), plain(2)));
        QVERIFY(allOf(image(), QRect(216, 8, 224, 64), TableGreen));
    }

    void markAndUnmarkStepThroughTheShrinkingFrames_data()
    {
        QTest::addColumn<bool>("mark");
        QTest::addColumn<std::vector<int>>("frames");
        QTest::addColumn<int>("finalLook");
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
        m_duringPause = [&] {
            for (int index = 0; index < 30; ++index) {
                if (showsDie(image(), slotCorner(2), index))
                    shown.push_back(index);
            }
        };
        mark ? m_table->MarkDie(2, 5) : m_table->UnmarkDie(2, 5);
        QCOMPARE(shown, frames);
        QCOMPARE(m_pauses, std::vector<int>(3, 16));
        QVERIFY(showsDie(image(), slotCorner(2), finalLook));
    }

    void markWithoutAnimationShowsTheMarkedFaceAtOnce()
    {
        rollStill(3, 1);
        m_animate = false;
        m_table->MarkDie(3, 1);
        QVERIFY(showsDie(image(), slotCorner(3), marked(1)));
        m_table->UnmarkDie(3, 1);
        QVERIFY(showsDie(image(), slotCorner(3), plain(1)));
        QVERIFY(m_pauses.empty());
    }

    void animationOptionIsReadAtEveryOperation()
    {
        m_table->RollInDie(6, 3);
        QCOMPARE(int(m_pauses.size()), 10);
        m_animate = false;
        m_table->MarkDie(6, 3);
        QCOMPARE(int(m_pauses.size()), 10);
        m_animate = true;
        m_table->UnmarkDie(6, 3);
        QCOMPARE(int(m_pauses.size()), 13);
    }

    void redrawDiceOnAnEmptyTableDrawsNothing()
    {
        const QImage before = image();
        m_table->RedrawDice(DiceRow {}, MarkRow {});
        QCOMPARE(image(), before);
        QVERIFY(m_pauses.empty());
    }

    void redrawDiceShowsMarkedDiceMarkedAndTheOthersPlain()
    {
        const DiceRow dice { 0, 6, 5, 4, 3, 2, 1 };
        const MarkRow marks { false, true, false, false, true, false, true };
        m_table->RedrawDice(dice, marks);
        for (int slot = 1; slot <= 6; ++slot)
            QVERIFY(showsDie(image(), slotCorner(slot), marks[slot] ? marked(dice[slot]) : plain(dice[slot])));
        QVERIFY(m_pauses.empty());
    }

    void pressOnASlotReportsIt_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("slot"); // 0: nothing reported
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
        QTest::mousePress(m_table.get(), button, Qt::ShiftModifier, at);
        QCOMPARE(pressed.count(), slot ? 1 : 0);
        if (slot)
            QCOMPARE(pressed.front().front().toInt(), slot);
    }

    void doubleClickTogglesTwice()
    {
        QSignalSpy pressed(m_table.get(), &DiceTable::diePressed);
        const QPointF at(100, 40);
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
