#include "classic_style.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

namespace tumblekast {

// The options menu: an option that is on shows its check mark, and one that
// is off looks just like an item that is no option at all.
class ClassicStyleTest : public QObject {
    Q_OBJECT

private slots:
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
        menu.adjustSize();
        const QImage picture = menu.grab().toImage();
        const auto item = [&](QAction* action) {
            const qreal ratio = picture.devicePixelRatio();
            const QRect r = menu.actionGeometry(action);
            return picture.copy(QRect(r.topLeft() * ratio, r.size() * ratio));
        };

        QVERIFY(item(off) == item(plain));
        QVERIFY(item(on) != item(plain));
    }
};

}

QTEST_MAIN(tumblekast::ClassicStyleTest)
#include "classic_style_test.moc"
