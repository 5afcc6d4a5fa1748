#include "window_placement.h"

#include <QTest>

using namespace tumblekast;

// Where the window opens and how high, from what the settings keep and what
// the screens leave free. A caption is the strip from 4 to 23 pixels below
// the window's top edge, 4 pixels in from either side edge.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void positionNeedsTheCaptionOnAFreeArea_data();
    void positionNeedsTheCaptionOnAFreeArea();
    void heightIsCutToFitTheFreeArea_data();
    void heightIsCutToFitTheFreeArea();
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
    QTest::newRow("caption below the panel") << QPoint(100, 20) << topPanel << QPoint(100, 20);
    QTest::newRow("caption under the panel") << QPoint(100, -4) << topPanel << byDefault;
    QTest::newRow("caption under the panel, screen's top edge") << QPoint(100, 0) << topPanel << byDefault;
    QTest::newRow("no screen") << QPoint(100, 50) << QList<QRect>() << byDefault;
    QTest::newRow("on the screen") << QPoint(100, 50) << one << QPoint(100, 50);
}

void WindowPlacementTest::positionNeedsTheCaptionOnAFreeArea()
{
    QFETCH(QPoint, stored);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, opened);

    QCOMPARE(WindowPlacement(areas).position(stored), opened);
}

void WindowPlacementTest::heightIsCutToFitTheFreeArea_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<int>("height");

    const QList<QRect> netbook { QRect(0, 0, 800, 600) };
    const QList<QRect> netbookWithPanel { QRect(0, 0, 800, 576) };
    const QList<QRect> monitor { QRect(0, 0, 1920, 1080) };
    const QList<QRect> both { QRect(0, 0, 1920, 1080), QRect(1920, 0, 800, 600) };
    QTest::newRow("fits") << 634 << QPoint(64, 32) << monitor << 634;
    QTest::newRow("higher than the screen") << 634 << QPoint(64, 32) << netbook << 568;
    QTest::newRow("higher than the free area") << 634 << QPoint(64, 0) << netbookWithPanel << 576;
    QTest::newRow("cut to what lies below the top") << 600 << QPoint(64, 100) << netbookWithPanel << 476;
    QTest::newRow("never below the smallest height") << 634 << QPoint(64, 300) << netbook << 386;
    QTest::newRow("within the free area, bottom below it") << 500 << QPoint(64, 200) << netbook << 500;
    QTest::newRow("the screen under the caption counts") << 634 << QPoint(2000, 10) << both << 590;
    QTest::newRow("above the limits") << 1000 << QPoint(64, 32) << monitor << 634;
    QTest::newRow("below the limits") << 100 << QPoint(64, 32) << netbook << 386;
    QTest::newRow("off every screen") << 634 << QPoint(-2000, 32) << netbook << 634;
}

void WindowPlacementTest::heightIsCutToFitTheFreeArea()
{
    QFETCH(int, stored);
    QFETCH(QPoint, position);
    QFETCH(QList<QRect>, areas);
    QFETCH(int, height);

    QCOMPARE(WindowPlacement(areas).height(stored, position), height);
}

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
