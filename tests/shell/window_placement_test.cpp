/*
 * Tests WindowPlacement, which is built from the free rectangles of the screens and whose place()
 * takes a stored top-left point and a stored height and returns a Placed holding the position and
 * height to open with. The first test checks only the position: it is kept when the caption lies
 * on a free area and otherwise falls back to (64, 32). The second test checks the height and the
 * vertical shift that keep the window within the area under its caption. Its cases imply a height
 * kept between 386 and 634.
 */
#include "window_placement.h"

#include <QTest>

using namespace tumblekast;

using Placed = WindowPlacement::Placed;

namespace QTest {
// QCOMPARE prints a mismatched Placed through this specialisation as "x, y, height h"; QTest frees
// the returned string with delete[], so it must come from qstrdup.
template <>
char* toString(const Placed& placed)
{
    return qstrdup(QByteArray::number(placed.position.x()) + ", " + QByteArray::number(placed.position.y()) + ", height "
        + QByteArray::number(placed.height));
}
}

// Where the window opens and how high, from what the settings keep and what
// the screens leave free. A caption is the strip from 4 to 23 pixels below
// the window's top edge, 4 pixels in from either side edge.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void positionNeedsTheCaptionOnAFreeArea_data();
    void positionNeedsTheCaptionOnAFreeArea();
    void windowStandsWholeOnTheFreeArea_data();
    void windowStandsWholeOnTheFreeArea();
};

void WindowPlacementTest::positionNeedsTheCaptionOnAFreeArea_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QPoint>("opened");

    const QList<QRect> one { QRect(0, 0, 1024, 768) };
    // A panel 24 pixels high along the top of the screen.
    const QList<QRect> topPanel { QRect(0, 24, 1024, 744) };
    const QPoint byDefault(64, 32);
    // The caption spans rows 24 to 43, below the panel, so the position is kept, but the top at 20
    // sits under the panel and is moved down to the area's top row, 24.
    QTest::newRow("caption below the panel, frame under it") << QPoint(100, 20) << topPanel << QPoint(100, 24);
    // At y = -4 the caption spans rows 0 to 19, all of it under the panel.
    QTest::newRow("caption under the panel") << QPoint(100, -4) << topPanel << byDefault;
    // At y = 0 the caption's last row is 23, still the panel's last row, so no caption row is
    // free.
    QTest::newRow("caption under the panel, screen's top edge") << QPoint(100, 0) << topPanel << byDefault;
    QTest::newRow("no screen") << QPoint(100, 50) << QList<QRect>() << byDefault;
    QTest::newRow("on the screen") << QPoint(100, 50) << one << QPoint(100, 50);
    // The case expects the position kept even though most of the window lies left of the screen.
    QTest::newRow("mostly left of the screen") << QPoint(-452, 50) << one << QPoint(-452, 50);
}

void WindowPlacementTest::positionNeedsTheCaptionOnAFreeArea()
{
    QFETCH(QPoint, stored);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, opened);

    // Passes 400 as the stored height and compares only the position.
    QCOMPARE(WindowPlacement(areas).place(stored, 400).position, opened);
}

void WindowPlacementTest::windowStandsWholeOnTheFreeArea_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<Placed>("placed");

    const QList<QRect> netbook { QRect(0, 0, 800, 600) };
    const QList<QRect> netbookWithPanel { QRect(0, 0, 800, 576) };
    const QList<QRect> monitor { QRect(0, 0, 1920, 1080) };
    const QList<QRect> both { QRect(0, 0, 1920, 1080), QRect(1920, 0, 800, 600) };
    const QList<QRect> belowAPanel { QRect(0, 40, 800, 560) };
    const QList<QRect> tiny { QRect(0, 0, 800, 300) };
    QTest::newRow("fits") << 634 << QPoint(64, 32) << monitor << Placed { { 64, 32 }, 634 };
    // 634 is clamped to the screen's 600 rows, and the top moves to row 0 so the whole height
    // fits.
    QTest::newRow("higher than the screen") << 634 << QPoint(64, 32) << netbook << Placed { { 64, 0 }, 600 };
    QTest::newRow("higher than the free area") << 634 << QPoint(64, 0) << netbookWithPanel << Placed { { 64, 0 }, 576 };
    QTest::newRow("highest, stored low on a small screen") << 634 << QPoint(64, 300) << netbook << Placed { { 64, 0 }, 600 };
    // 200 + 500 = 700 passes the 600 rows, so the top moves up by 100 and the last row is 599.
    QTest::newRow("fits, but its bottom is below the area") << 500 << QPoint(64, 200) << netbook << Placed { { 64, 100 }, 500 };
    QTest::newRow("moved up no further than the area's top") << 634 << QPoint(64, 300) << belowAPanel << Placed { { 64, 40 }, 560 };
    // 100 + 500 = 600 ends exactly on row 599, so nothing moves.
    QTest::newRow("bottom on the area's last row") << 500 << QPoint(64, 100) << netbook << Placed { { 64, 100 }, 500 };
    // The caption lies on the second screen, 600 high, so its height counts rather than the 1080
    // of the first.
    QTest::newRow("the screen under the caption counts") << 634 << QPoint(2000, 10) << both << Placed { { 2000, 0 }, 600 };
    QTest::newRow("above the limits") << 1000 << QPoint(64, 32) << monitor << Placed { { 64, 32 }, 634 };
    QTest::newRow("below the limits") << 100 << QPoint(64, 32) << netbook << Placed { { 64, 32 }, 386 };
    // The smallest height, 386, beats the area's 300 rows, and the window overhangs below the
    // area.
    QTest::newRow("area lower than the smallest height") << 450 << QPoint(64, 100) << tiny << Placed { { 64, 0 }, 386 };
    // With no area, the default position is used and the stored height is kept.
    QTest::newRow("off every screen") << 634 << QPoint(-2000, 32) << QList<QRect>() << Placed { { 64, 32 }, 634 };
}

void WindowPlacementTest::windowStandsWholeOnTheFreeArea()
{
    QFETCH(int, stored);
    QFETCH(QPoint, position);
    QFETCH(QList<QRect>, areas);
    QFETCH(Placed, placed);

    QCOMPARE(WindowPlacement(areas).place(position, stored), placed);
}

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
