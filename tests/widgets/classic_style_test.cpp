/*
 * Checks ClassicStyle through QtTest. initTestCase installs it as the application style, so every
 * later slot reaches it through QApplication::style() and through any widget it builds. The menu
 * slot renders a real menu to an image and compares crops of single items. The icon slot runs once
 * per row of standardIconsAreFusions_data and compares each icon with one from a freshly made
 * Fusion style.
 */
#include "classic_style.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QStyleFactory>
#include <QTest>

namespace tumblekast {

// The options menu: an option that is on shows its check mark, and one that
// is off looks just like an item that is no option at all. The standard
// icons, made later than asked for, are Fusion's all the same.
class ClassicStyleTest : public QObject {
    Q_OBJECT

private slots:
    // QApplication::setStyle takes ownership of the style, and this runs before any slot, so the
    // menu built below is drawn by it.
    void initTestCase() { QApplication::setStyle(new ClassicStyle); }

    void optionsShowACheckMarkOnlyWhenOn()
    {
        QMenu menu;
        QAction* on = menu.addAction(QStringLiteral("Option"));
        on->setCheckable(true);
        on->setChecked(true);
        QAction* off = menu.addAction(QStringLiteral("Option"));
        off->setCheckable(true);
        QAction* plain = menu.addAction(QStringLiteral("Option"));
        // The last item's place runs into the menu's frame.
        menu.addAction(QStringLiteral("Last"));
        // Lays the menu out at its size hint before it is grabbed and measured.
        menu.adjustSize();
        const QImage picture = menu.grab().toImage();
        const auto item = [&](QAction* action) {
            // grab returns an image at the screen's pixel ratio, so logical item geometry is
            // scaled into image pixels: at ratio 2, an item at (0, 24) of 100 x 20 becomes a 200 x
            // 40 crop at (0, 48).
            const qreal ratio = picture.devicePixelRatio();
            const QRect r = menu.actionGeometry(action);
            return picture.copy(QRect(r.topLeft() * ratio, r.size() * ratio));
        };

        // All three items share one text, so any difference between their crops comes from the
        // check indicator alone.
        QVERIFY(item(off) == item(plain));
        QVERIFY(item(on) != item(plain));
    }

    void standardIconsAreFusions_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("icon");
        QTest::newRow("menu bar overflow") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("warning box") << QStyle::SP_MessageBoxWarning;
        QTest::newRow("title bar close") << QStyle::SP_TitleBarCloseButton;
        QTest::newRow("arrow") << QStyle::SP_ArrowRight;
        QTest::newRow("none at all") << QStyle::SP_CustomBase;
    }
    void standardIconsAreFusions()
    {
        QFETCH(QStyle::StandardPixmap, icon);
        // This Fusion instance is never installed, so the unique_ptr owns and deletes it.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon expected = fusion->standardIcon(icon);
        const QIcon deferred = QApplication::style()->standardIcon(icon);

        QCOMPARE(deferred.isNull(), expected.isNull());
        QCOMPARE(deferred.availableSizes(), expected.availableSizes());
        for (const int size : { 16, 32 }) {
            QCOMPARE(deferred.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
            for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled }) {
                QCOMPARE(deferred.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage());
                for (const qreal ratio : { 1.5, 2.0 }) {
                    QCOMPARE(deferred.pixmap(QSize(size, size), ratio, mode).toImage(),
                        expected.pixmap(QSize(size, size), ratio, mode).toImage());
                }
            }
        }
    }
};

}

QTEST_MAIN(tumblekast::ClassicStyleTest)
#include "classic_style_test.moc"
