/*
 * Checks the game's resource pictures pixel by pixel against the layout the drawing code relies
 * on. It covers sizes and full opacity, where each die sits in its 64-pixel cell of the dice
 * sheet, pip and side shading, the enabled and disabled halves of the roll button, the captions of
 * the sort and invert buttons in each language, the icon's colours, and that the 2x and 3x
 * pictures average down to the 1x ones. The helpers in the anonymous namespace cut cells out of
 * the sheet, measure grey levels and bounding boxes, and map the generator's pip spots onto the
 * smaller dice. Each private slot then runs as its own QTest case.
 */
#include "table_probe.h"
#include "top_pips.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace tumblekast {

namespace {

using probe::allOf;
using probe::TableGreen;
// Peach is compared as an exact ARGB value, so the roll picture must keep this colour untouched in
// its see-through corner.
constexpr QRgb Peach = 0xFFFFAD7F;
// Edge of one die cell; the 384 by 320 dice sheet is six cells across and five down.
constexpr int Cell = 64;

// Every picture is converted to ARGB32, so pixel() returns comparable QRgb values with alpha,
// whatever format the PNG was stored in.
QImage picture(const char* name) { return QImage(QString(":/images/") + name).convertToFormat(QImage::Format_ARGB32); }

// Dice picture of face f (1 to 6) in block b (0 to 4), read from the sheet in
// the order the image list numbers them: index 6 b + f - 1.
QImage dieImage(int face, int block)
{
    // Loaded on the first call and shared by every later call.
    static const QImage sheet = picture("dice.png");
    // Example: face 3 of block 2 gives index 14, so column 14 % 6 = 2 and row 14 / 6 = 2, which is
    // the cell at (128, 128).
    const int index = 6 * block + face - 1;
    return sheet.copy(index % 6 * Cell, index / 6 * Cell, Cell, Cell);
}

// Integer mean of the three channels, truncated: (255, 254, 254) gives 254.
int grey(QRgb c) { return (qRed(c) + qGreen(c) + qBlue(c)) / 3; }

// The smallest rectangle holding every pixel that is not table green.
QRect dieBounds(const QImage& image)
{
    // A default QRect is null, and uniting it with a one-pixel rectangle yields just that pixel,
    // so the first non-green pixel seeds the box; an all-green image returns the null rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != TableGreen)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The grey level that occurs most often in a region.
int commonestGrey(const QImage& image, const QRect& rect)
{
    // Keyed by grey level, so iteration runs from dark to light.
    std::map<int, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[grey(image.pixel(x, y))];
    }
    // max_element keeps the first of equal counts, so a tie goes to the darkest level; the
    // rectangle must hold at least one pixel inside the image.
    return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
}

// Where the generator stands the pips of the top face in the plain picture.
std::vector<QPoint> pipCentres(int face)
{
    // TopPipSpots is indexed by face, and its spots are in the coordinates of the plain, block 0
    // picture.
    std::vector<QPoint> centres;
    for (const artgen::PictureSpot spot : artgen::TopPipSpots[face])
        centres.emplace_back(spot.x, spot.y);
    return centres;
}

// A pixel of the plain picture moved to where the block's smaller die has it.
QPoint scaledAboutCentre(QPoint p, int block)
{
    // Block 0 keeps full size and each further block shrinks by an eighth, down to half at block
    // 4; this matches the inset of 4 per block in everyDieLiesOnExactTableGreen, since 32 * (1 -
    // scale) = 4 * block.
    const double scale = (8 - block) / 8.0;
    // The pixel's centre v + 0.5 is scaled about the cell centre 32 and turned back into a pixel
    // index. Example at block 4: v = 16 gives 32 + (16.5 - 32) * 0.5 - 0.5 = 23.75, which rounds
    // to 24. At block 0 every v maps to itself.
    auto along = [scale](int v) { return int(std::lround(32 + (v + 0.5 - 32) * scale - 0.5)); };
    return { along(p.x()), along(p.y()) };
}

bool nearAnyPipOf(int face, QPoint p)
{
    for (const QPoint pip : pipCentres(face)) {
        // The test is a Manhattan distance under 8, so a spot 7 pixels away in total still counts
        // as near.
        if ((pip - p).manhattanLength() < 8)
            return true;
    }
    return false;
}

}

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizesAndAreOpaque_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("dice") << "dice.png" << QSize(384, 320);
        QTest::newRow("roll") << "roll.png" << QSize(192, 86);
        QTest::newRow("sort") << "sort.png" << QSize(96, 96);
        QTest::newRow("invert") << "invert.png" << QSize(96, 96);
        QTest::newRow("icon") << "icon.png" << QSize(32, 32);
        for (const int scale : { 2, 3 }) {
            const auto row = [scale](const char* name, QSize size) {
                const QString file = QString("%1@%2x.png").arg(name).arg(scale);
                QTest::newRow(qPrintable(file)) << file << size * scale;
            };
            row("dice", { 384, 320 });
            row("roll", { 192, 86 });
            row("sort", { 96, 96 });
            row("invert", { 96, 96 });
            row("icon", { 32, 32 });
        }
    }

    void picturesHaveTheirSizesAndAreOpaque()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // Read straight from the resources: linking the library is all it takes.
        QVERIFY(QFile::exists(":/images/" + name));
        const QImage image = picture(qPrintable(name));
        QCOMPARE(image.size(), size);
        // Every pixel must have alpha 255, so no picture may carry any transparency, not even in
        // its corners.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        }
    }

    void everyDieLiesOnExactTableGreen()
    {
        for (int block = 0; block < 5; ++block) {
            // The die of block b must fit a square inset 4 b from each side of its cell: 64 pixels
            // wide at block 0, and 32 pixels centred in the cell at block 4.
            const int inset = 4 * block;
            for (int face = 1; face <= 6; ++face) {
                const QImage die = dieImage(face, block);
                const QRect bounds = dieBounds(die);
                QVERIFY2(QRect(inset, inset, Cell - 2 * inset, Cell - 2 * inset).contains(bounds),
                    qPrintable(QString("face %1 block %2").arg(face).arg(block)));
                // The box may be at most one pixel narrower or shorter than that square, so the
                // die fills the square rather than merely lying somewhere inside it.
                QVERIFY(bounds.width() >= Cell - 2 * inset - 1 && bounds.height() >= Cell - 2 * inset - 1);
                // The outline is rounded, so the corners of its square are felt.
                for (const QPoint corner : { QPoint(inset, inset), QPoint(63 - inset, inset), QPoint(inset, 63 - inset),
                         QPoint(63 - inset, 63 - inset) })
                    QCOMPARE(die.pixel(corner), TableGreen);
            }
        }
    }

    void plainDieTouchesTheMiddleOfEveryEdge()
    {
        for (int face = 1; face <= 6; ++face) {
            const QImage die = dieImage(face, 0);
            // Each strip is 24 pixels long, from 20 to 43, centred on one edge of the plain die's
            // cell; allOf must deny that any of them is all table green, so the die reaches all
            // four edges.
            QVERIFY(!allOf(die, QRect(20, 0, 24, 1), TableGreen));
            QVERIFY(!allOf(die, QRect(20, 63, 24, 1), TableGreen));
            QVERIFY(!allOf(die, QRect(0, 20, 1, 24), TableGreen));
            QVERIFY(!allOf(die, QRect(63, 20, 1, 24), TableGreen));
        }
    }

    void pipsAreDarkWhereTheyBelongAndTheTopIsWhiteElsewhere()
    {
        // Also pins the index order: each face has its own pattern.
        for (int block = 0; block < 5; ++block) {
            for (int face = 1; face <= 6; ++face) {
                const QImage die = dieImage(face, block);
                const QString where = QString("face %1 block %2").arg(face).arg(block);
                // Each of the face's pip centres, moved into the smaller die of this block, must
                // read near black, between 5 and 40.
                for (const QPoint pip : pipCentres(face)) {
                    const int level = grey(die.pixel(scaledAboutCentre(pip, block)));
                    QVERIFY2(level >= 5 && level <= 40, qPrintable(where));
                }
                // The pip spots of the other faces serve as probes of the top: any that lies 8 or
                // more from this face's own pips must be white. The probe spots are not scaled, so
                // only block 0 is checked.
                for (int other = 1; other <= 6; ++other) {
                    for (const QPoint spot : pipCentres(other)) {
                        if (!nearAnyPipOf(face, spot) && block == 0)
                            QVERIFY2(grey(die.pixel(spot)) >= 250, qPrintable(where));
                    }
                }
            }
        }
    }

    void sidesAreMidGreyOnTheLeftAndDarkOnTheRight()
    {
        for (int face = 1; face <= 6; ++face) {
            const QImage die = dieImage(face, 0);
            // The commonest level is used rather than the mean, so the outline or a pip edge
            // inside the region cannot move the result; the left side must read 110 to 122 and the
            // right side 56 to 68.
            QVERIFY(std::abs(commonestGrey(die, QRect(4, 36, 13, 15)) - 116) <= 6);
            QVERIFY(std::abs(commonestGrey(die, QRect(44, 38, 15, 15)) - 62) <= 6);
        }
    }

    void markedDieIsTheHalvedPlainDie()
    {
        // Block 4 is the plain die at half size, standing in the middle 32 by 32 of its cell from
        // (16, 16).
        for (int face = 1; face <= 6; ++face) {
            const QImage plain = dieImage(face, 0);
            const QImage marked = dieImage(face, 4);
            double difference = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const QRgb m = marked.pixel(16 + x, 16 + y);
                    // Each marked pixel (x, y) is matched with the 2 by 2 box of the plain die
                    // that starts at (2x, 2y).
                    const std::array<QRgb, 4> box { plain.pixel(2 * x, 2 * y), plain.pixel(2 * x + 1, 2 * y),
                        plain.pixel(2 * x, 2 * y + 1), plain.pixel(2 * x + 1, 2 * y + 1) };
                    using Channel = int (*)(QRgb);
                    // qRed, qGreen and qBlue are cast to one function-pointer type so that they
                    // can share a single initializer list.
                    for (const Channel channel : { Channel(qRed), Channel(qGreen), Channel(qBlue) }) {
                        double average = 0;
                        for (const QRgb p : box)
                            average += channel(p) / 4.0;
                        difference += std::abs(channel(m) - average);
                    }
                }
            }
            // The mean absolute difference over all 32 * 32 pixels and three channels must stay
            // below 3 levels.
            QVERIFY(difference / (32 * 32 * 3) < 3);
        }
    }

    void rollPictureCornersLetThePlateShowThrough()
    {
        // roll.png holds two 96-pixel-wide buttons, the enabled one at x 0 to 95 and the disabled
        // one at x 96 to 191, as the later tests read them.
        const QImage roll = picture("roll.png");
        QCOMPARE(roll.pixel(0, 85), Peach);
        // The disabled half's bottom-left corner must be the see-through grey 189.
        QCOMPARE(roll.pixel(96, 85), qRgb(189, 189, 189));
        int peachPixels = 0;
        for (int y = 0; y < 86; ++y) {
            for (int x = 0; x < 96; ++x) {
                if (roll.pixel(x, y) == Peach) {
                    ++peachPixels;
                    // Every peach pixel must sit in the 8 by 8 corner at x 0 to 7 and y 78 to 85,
                    // and there must be 12 to 36 of them.
                    QVERIFY(x < 8 && y > 77);
                }
            }
        }
        QVERIFY(peachPixels >= 12 && peachPixels <= 36);
    }

    // A larger picture averaged down to 1x is the 1x picture, give or take
    // the rounding of its colours: the same dice in the same blocks and
    // places, the same arrows, captions and see-through corners.
    void largerPicturesShowTheSameAtMorePixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("tolerance");
        for (const int scale : { 2, 3 }) {
            for (const auto& [name, tolerance] : { std::pair { "dice", 3.0 }, { "roll", 8.0 }, { "sort", 8.0 },
                     { "invert", 8.0 }, { "icon", 24.0 } })
                QTest::addRow("%s@%dx", name, scale) << QString(name) << scale << tolerance;
        }
    }

    void largerPicturesShowTheSameAtMorePixels()
    {
        QFETCH(QString, name);
        QFETCH(int, scale);
        QFETCH(double, tolerance);
        const QImage small = picture(qPrintable(name + ".png"));
        const QImage large = picture(qPrintable(QString("%1@%2x.png").arg(name).arg(scale)));
        double difference = 0;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x) {
                int sum = 0;
                // Each 1x pixel is compared with the mean grey of the scale by scale block it
                // covers: at 3x, the nine pixels starting at (3x, 3y).
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx)
                        sum += grey(large.pixel(scale * x + dx, scale * y + dy));
                }
                difference += std::abs(double(sum) / (scale * scale) - grey(small.pixel(x, y)));
            }
        }
        // Dividing by the 1x pixel count makes the tolerance a mean error per pixel rather than a
        // sum.
        difference /= small.width() * small.height();
        QVERIFY2(difference < tolerance, qPrintable(QString::number(difference)));
    }

    void largerRollPicturesKeepTheirSeeThroughCorners_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("2x") << 2;
        QTest::newRow("3x") << 3;
    }

    void largerRollPicturesKeepTheirSeeThroughCorners()
    {
        QFETCH(int, scale);
        const QImage roll = picture(qPrintable(QString("roll@%1x.png").arg(scale)));
        const int bottom = roll.height() - 1;
        QCOMPARE(roll.pixel(0, bottom), Peach);
        // width / 2 is the first column of the disabled half: 192 at 2x.
        QCOMPARE(roll.pixel(roll.width() / 2, bottom), qRgb(189, 189, 189));
        int peachPixels = 0;
        for (int y = 0; y < roll.height(); ++y) {
            for (int x = 0; x < roll.width() / 2; ++x)
                peachPixels += roll.pixel(x, y) == Peach ? 1 : 0;
        }
        // Peach is counted anywhere in the left half, and the 1x limits of 12 to 36 grow with the
        // area, to 48 to 144 at 2x.
        QVERIFY(peachPixels >= 12 * scale * scale && peachPixels <= 36 * scale * scale);
    }

    // Whatever is drawn in the see-through grey lets the button face show
    // through the disabled button: the white of the dice, and the corner.
    void disabledRollPictureSeesThroughOnTheDice()
    {
        const QImage roll = picture("roll.png");
        int seeThrough = 0;
        for (int y = 0; y < 86; ++y) {
            for (int x = 96; x < 192; ++x)
                seeThrough += roll.pixel(x, y) == qRgb(189, 189, 189) ? 1 : 0;
        }
        // Between 150 and 250 of the 96 * 86 pixels of the disabled half must be exactly grey 189.
        QVERIFY2(seeThrough >= 150 && seeThrough <= 250, qPrintable(QString::number(seeThrough)));
    }

    void rollPictureIsLitFromTheLowerLeft()
    {
        const QImage roll = picture("roll.png");
        auto brightness = [&](QRect r) {
            int sum = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x)
                    sum += grey(roll.pixel(x, y));
            }
            // The result is the integer mean of the grey levels in the rectangle, truncated.
            return sum / (r.width() * r.height());
        };
        // The bottom-left 10 by 10 corner of the enabled button must average above 150, and its
        // top-right corner at x 86 to 95 below 50.
        QVERIFY(brightness(QRect(0, 76, 10, 10)) > 150);
        QVERIFY(brightness(QRect(86, 0, 10, 10)) < 50);
    }

    void disabledRollPictureIsAFewDozenGreys()
    {
        const QImage roll = picture("roll.png");
        std::set<QRgb> greys;
        for (int y = 0; y < 86; ++y) {
            for (int x = 96; x < 192; ++x) {
                const QRgb c = roll.pixel(x, y);
                // Every pixel of the disabled half must have equal red, green and blue; the
                // distinct greys are then counted, and there must be 16 to 24 of them.
                QVERIFY(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
                greys.insert(c);
            }
        }
        QVERIFY(greys.size() >= 16 && greys.size() <= 24);
    }

    // Each button picture keeps to what one 256-entry palette can hold.
    void buttonPicturesFitAnEightBitPalette_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("area");
        // Only the enabled half of roll.png is checked here.
        QTest::newRow("roll, enabled") << "roll.png" << QRect(0, 0, 96, 86);
        QTest::newRow("sort") << "sort.png" << QRect(0, 0, 96, 96);
        QTest::newRow("invert") << "invert.png" << QRect(0, 0, 96, 96);
    }

    void buttonPicturesFitAnEightBitPalette()
    {
        QFETCH(QString, name);
        QFETCH(QRect, area);
        const QImage image = picture(qPrintable(name));
        std::set<QRgb> colours;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                colours.insert(image.pixel(x, y));
        }
        // A failing row prints its colour count.
        QVERIFY2(colours.size() <= 256, qPrintable(QString::number(colours.size())));
    }

    void buttonCaptionsAreWhiteOnRows86To93_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("sort") << "sort.png";
        QTest::newRow("invert") << "invert.png";
    }

    void buttonCaptionsAreWhiteOnRows86To93()
    {
        QFETCH(QString, name);
        const QImage image = picture(qPrintable(name));
        QRect caption;
        // Rows 80 to 95 are scanned for pure white, and the box of what is found must run exactly
        // from row 86 to row 93.
        for (int y = 80; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255))
                    caption |= QRect(x, y, 1, 1);
            }
        }
        QCOMPARE(caption.top(), 86);
        QCOMPARE(caption.bottom(), 93);
        // The caption must be centred to within a pixel: the left margin is caption.left() and the
        // right margin is 95 - caption.right(), so a caption spanning 30 to 64 gives 30 and 31.
        QVERIFY(std::abs(caption.left() - (95 - caption.right())) <= 1);
        for (const QPoint corner : { QPoint(0, 0), QPoint(95, 0), QPoint(0, 95), QPoint(95, 95) })
            QCOMPARE(image.pixel(corner), TableGreen);
    }

    void translatedCaptionsStandOnTheSameLineWithFeltAtBothSides_data()
    {
        QTest::addColumn<QString>("name");
        // TUMBLEKAST_LANGUAGES is a macro string of language names joined by '|'; each name is a
        // folder among the images, so rows read like language/sort.png.
        for (const QString& language : QStringLiteral(TUMBLEKAST_LANGUAGES).split(u'|')) {
            for (const QString& name : { QStringLiteral("sort.png"), QStringLiteral("invert.png") })
                QTest::newRow(qPrintable(language + u'/' + name)) << language + u'/' + name;
        }
    }

    // Each language's picture is the English one but for its caption, which
    // ends on the same row (its g, j or p included), leaves the felt at both
    // sides and is centred.
    void translatedCaptionsStandOnTheSameLineWithFeltAtBothSides()
    {
        QFETCH(QString, name);
        const QImage image = picture(qPrintable(name));
        // section(u'/', 1) drops the language folder to name the English picture:
        // language/sort.png gives sort.png.
        const QImage english = picture(qPrintable(name.section(u'/', 1)));
        QCOMPARE(image.size(), QSize(96, 96));
        // Rows 0 to 81 must match the English picture exactly while the whole picture differs, so
        // the change lies in the caption below.
        QCOMPARE(image.copy(0, 0, 96, 82), english.copy(0, 0, 96, 82));
        QVERIFY(image != english);
        QRect caption;
        // Scanning starts at row 82, so a caption may rise above the English one's row 86, but it
        // must still end on row 93.
        for (int y = 82; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255))
                    caption |= QRect(x, y, 1, 1);
            }
        }
        QCOMPARE(caption.bottom(), 93);
        // At least three felt columns must stay on each side, with the left edge at 3 or more and
        // the right edge at 92 or less.
        QVERIFY2(caption.left() >= 3 && caption.right() <= 92, qPrintable(QString::number(caption.width())));
        QVERIFY(std::abs(caption.left() - (95 - caption.right())) <= 1);
    }

    void iconUsesTheStandardSixteenColours()
    {
        // These sixteen colours are the only ones any icon pixel may use.
        const std::set<QRgb> standard { qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
            qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(128, 128, 128),
            qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255),
            qRgb(0, 255, 255), qRgb(255, 255, 255) };
        const QImage icon = picture("icon.png");
        std::map<QRgb, int> used;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                ++used[icon.pixel(x, y)];
        }
        for (const auto& [colour, count] : used)
            QVERIFY(standard.contains(colour));
        // TableGreen must therefore be one of the sixteen, or the loop above fails first.
        QCOMPARE(icon.pixel(0, 0), TableGreen);
        QVERIFY(used[qRgb(255, 255, 255)] > 100); // the die
        QVERIFY(used[qRgb(0, 0, 0)] > 20); // pips and shading
    }
};

}

// QTEST_MAIN gives a main that builds the application object and runs each private slot of
// ArtworkTest as a test, with each _data slot feeding the slot of the same name.
QTEST_MAIN(tumblekast::ArtworkTest)
#include "artwork_test.moc"
