/*
 * Tests deferredIcon with QtTest, counting factory calls through a captured int. Copying the
 * result must not call the factory, and three different uses across two copies must call it just
 * once. A factory that returns a null icon must give a null icon.
 */
#include "deferred_icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace tumblekast {

// An icon is made once, when its pictures are first asked for, whichever
// copy asks.
class DeferredIconTest : public QObject {
    Q_OBJECT

private slots:
    void madeOnceWhenFirstAskedFor()
    {
        QPixmap red(16, 16);
        red.fill(Qt::red);
        int made = 0;
        const QIcon icon = deferredIcon([&] {
            ++made;
            return QIcon(red);
        });
        const QIcon copy = icon;
        QCOMPARE(made, 0);

        QCOMPARE(copy.pixmap(16).toImage(), red.toImage());
        QCOMPARE(icon.availableSizes(), QList<QSize> { QSize(16, 16) });
        QImage painted(16, 16, QImage::Format_RGB32);
        painted.fill(Qt::white);
        QPainter painter(&painted);
        icon.paint(&painter, painted.rect());
        painter.end();
        // The 16 x 16 red pixmap covers the whole 16 x 16 target, so no white may remain.
        QCOMPARE(painted, red.toImage().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(made, 1);
    }

    void nullWhenMadeNull()
    {
        const QIcon icon = deferredIcon([] { return QIcon(); });
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(16).isNull());
    }
};

}

QTEST_MAIN(tumblekast::DeferredIconTest)
#include "deferred_icon_test.moc"
