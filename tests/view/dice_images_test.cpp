/*
 * Checks the die pictures of DiceImages, as probe::diePicture renders them, against cells of the
 * sheet :/images/dice.png converted to RGB32. The rows fit a cell corner of x = 64·(index mod 6),
 * y = 64·(index / 6): index 23 gives 5 and 3, so (320, 192). Indices outside 0 to 29 must leave
 * the whole picture magenta. The last test draws one die's frames onto one canvas in turn, with no
 * clearing between them.
 */
#include "dice_images.h"
#include "table_probe.h"

#include <QPainter>
#include <QTest>

namespace tumblekast {

class DiceImagesTest : public QObject {
    Q_OBJECT

private slots:
    void eachIndexDrawsItsPlaceOnTheSheet_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("sheetCorner");
        QTest::newRow("face 1 plain") << 0 << QPoint(0, 0);
        QTest::newRow("face 6 plain") << 5 << QPoint(320, 0);
        QTest::newRow("face 1 first frame") << 6 << QPoint(0, 64);
        QTest::newRow("face 6 third frame") << 23 << QPoint(320, 192);
        QTest::newRow("face 1 marked") << 24 << QPoint(0, 256);
        QTest::newRow("face 6 marked") << 29 << QPoint(320, 256);
    }

    void eachIndexDrawsItsPlaceOnTheSheet()
    {
        QFETCH(int, index);
        QFETCH(QPoint, sheetCorner);
        const QImage sheet = QImage(":/images/dice.png").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(probe::diePicture(index), sheet.copy(QRect(sheetCorner, QSize(64, 64))));
    }

    void indexOutsideTheListDrawsNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("empty slot") << -1;
        QTest::newRow("one past the end") << 30;
        QTest::newRow("far past the end") << 1000;
    }

    void indexOutsideTheListDrawsNothing()
    {
        QFETCH(int, index);
        // Every pixel of the 64 by 64 picture must be magenta.
        QVERIFY(probe::allOf(probe::diePicture(index), QRect(0, 0, 64, 64), QColor(Qt::magenta).rgb()));
    }

    void smallerFrameHidesTheLargerDie()
    {
        // Mark and unmark draw frame over frame without clearing in between.
        const DiceImages dice;
        QImage canvas(64, 64, QImage::Format_RGB32);
        // The indices 3, 9, 15, 21 and 27 are face 4 plain, its three frames and its marked look.
        // The canvas starts unset, so each picture must cover every pixel that the previous one
        // drew.
        for (const int index : { 3, 9, 15, 21, 27 }) {
            {
                QPainter painter(&canvas);
                dice.Draw(painter, 0, 0, index);
            }
            QCOMPARE(canvas, probe::diePicture(index));
        }
    }
};

}

QTEST_MAIN(tumblekast::DiceImagesTest)
#include "dice_images_test.moc"
