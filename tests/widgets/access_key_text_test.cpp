/*
 * Checks the access-key helpers. drawAccessKeyUnderline must mark the letter after a single
 * ampersand with an underline one logical pixel thick at any device pixel ratio, and draw nothing
 * for plain or doubled ampersands. withoutAccessKeyMarks must drop the marks and turn a doubled
 * ampersand into one. underlineRows renders into a white image and collects every device-pixel row
 * holding a non-white pixel.
 */
#include "access_key_text.h"
#include "window_font.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <set>

namespace tumblekast {

namespace {

// The rows of device pixels that the underline alone darkens.
std::set<int> underlineRows(const QString& text, qreal ratio)
{
    // The image is 60 by 20 logical pixels, so at 2x it holds 120 by 40 device pixels. The ratio
    // is set on it so the painter keeps working in logical units.
    QImage image(int(60 * ratio), int(20 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(windowFont(false, ratio));
    // Only the underline is drawn, never the letters, so any darkened row belongs to it.
    drawAccessKeyUnderline(painter, QRect(0, 0, 60, LineHeight), Qt::TextShowMnemonic, text, Qt::black);
    painter.end();
    std::set<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                rows.insert(y);
        }
    }
    return rows;
}

}

// An access key is underlined one logical pixel thick, as the game's links
// are: one row of device pixels at 1x, two at 2x.
class AccessKeyTextTest : public QObject {
    Q_OBJECT

private slots:
    void underlineIsOneLogicalPixelThick_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("rows");
        QTest::newRow("at 1x") << QStringLiteral("&Roll") << 1.0 << 1;
        QTest::newRow("at 2x") << QStringLiteral("&Roll") << 2.0 << 2;
        QTest::newRow("a letter inside the word") << QStringLiteral("Sound &effects") << 1.0 << 1;
        QTest::newRow("no access key") << QStringLiteral("Roll") << 1.0 << 0;
        QTest::newRow("a doubled & is a plain one") << QStringLiteral("Rock && roll") << 1.0 << 0;
    }

    void underlineIsOneLogicalPixelThick()
    {
        QFETCH(QString, text);
        QFETCH(qreal, ratio);
        QFETCH(int, rows);

        const std::set<int> drawn = underlineRows(text, ratio);
        QCOMPARE(int(drawn.size()), rows);
        // Count equal to span means the rows are adjacent: {17, 18} passes for 2, while {17, 19}
        // spans 3.
        if (rows > 0)
            QCOMPARE(*drawn.rbegin() - *drawn.begin() + 1, rows);
    }

    void withoutAccessKeyMarksReadsAsShown()
    {
        QCOMPARE(withoutAccessKeyMarks(QStringLiteral("&Roll (1st)")), QStringLiteral("Roll (1st)"));
        QCOMPARE(withoutAccessKeyMarks(QStringLiteral("Rock && &roll")), QStringLiteral("Rock & roll"));
    }
};

}

QTEST_MAIN(tumblekast::AccessKeyTextTest)
#include "access_key_text_test.moc"
