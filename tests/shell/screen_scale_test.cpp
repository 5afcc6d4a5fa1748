#include "caption_label.h"
#include "score_sheet.h"
#include "test_doubles.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>
#include <QToolButton>

#include <cmath>

using namespace tumblekast;
using namespace tumblekast::test;

namespace {

constexpr QRgb GridLine = 0xff8080ff;

// The rows from the first to the last that hold dark ink.
int inkHeight(const QImage& image)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// How many pixels of a box are ink rather than paper or line, weighed by
// how dark they are.
double inkIn(const QImage& image, const QRect& box)
{
    double ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ink += image.pixel(x, y) == GridLine ? 0 : (255 - qGray(image.pixel(x, y))) / 255.0;
    }
    return ink;
}

}

// The window on a screen with more device pixels to each logical one, as
// QT_SCALE_FACTOR sets it for the run: the same layout in logical pixels,
// drawn with the screen's device pixels.
class ScreenScaleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutStaysInLogicalPixels();
    void captionsAreDrawnAtTheScreensResolution();
    void boldCaptionsUseTheBoldFace();
    void gridLinesAreOneLogicalPixelOnWholeDevicePixels();
    void totalIsWrittenInTheBoldFace();

private:
    qreal ratio() const { return m_form->devicePixelRatioF(); }
    const QImage& grid() const { return m_form->scoreSheet().scoresImage(); }
    CaptionLabel* label(const char* name) const { return m_form->findChild<CaptionLabel*>(QLatin1String(name)); }

    FormFixture m_fixture;
    std::unique_ptr<TMainForm> m_form;
};

void ScreenScaleTest::init()
{
    QFile::remove(settingsBesideProgram());
    m_form = m_fixture.makeForm();
    QVERIFY2(ratio() > 1, "run with QT_SCALE_FACTOR above 1");
}

void ScreenScaleTest::cleanup()
{
    m_form.reset();
}

void ScreenScaleTest::layoutStaysInLogicalPixels()
{
    QCOMPARE(m_form->windowHeight(), 450);
    QCOMPARE(m_form->width(), 457);
    QCOMPARE(m_form->BtnRoll->geometry(), QRect(290, 104, 100, 103));
    QCOMPARE(m_form->ImgTable->geometry(), QRect(8, 16, 441, 81));
    QCOMPARE(label("LabelTotal")->geometry(), QRect(0, 338, 89, 13));
    QCOMPARE(grid().size(), QSize(qRound(333 * ratio()), qRound(337 * ratio())));
}

// A bitmap face keeps its 1x glyphs on any screen and only spaces them out;
// the outline face draws its letters with the screen's pixels, as tall as
// the 1x ones are in logical pixels.
void ScreenScaleTest::captionsAreDrawnAtTheScreensResolution()
{
    const QImage caption = label("LabelPlayer1")->grab().toImage();
    QCOMPARE(caption.size(), QSize(qRound(83 * ratio()), qRound(13 * ratio())));
    const double logicalInk = inkHeight(caption) / ratio();
    QVERIFY2(logicalInk >= 9 && logicalInk <= 12.5, qPrintable(QString::number(logicalInk)));
}

void ScreenScaleTest::boldCaptionsUseTheBoldFace()
{
    const QFont bold = label("LabelTotal")->font();
    QVERIFY(bold.bold());
    QCOMPARE(QFontInfo(bold).styleName(), QStringLiteral("Bold"));
    QVERIFY(QRawFont::fromFont(bold).weight() >= QFont::Bold);
    QVERIFY(QFontDatabase::isScalable(QFontInfo(bold).family()));
    QVERIFY(QFontDatabase::isScalable(QFontInfo(label("LabelPlayer1")->font()).family()));
}

void ScreenScaleTest::gridLinesAreOneLogicalPixelOnWholeDevicePixels()
{
    m_form->scoreSheet().paintEmptyGrid();
    const auto device = [this](int logical) { return int(std::floor(logical * ratio() + 0.5)); };
    for (const int row : { 1, 10, 20 }) {
        const int y = 16 * row;
        for (int line = device(y); line < device(y + 1); ++line)
            QCOMPARE(grid().pixel(device(40), line), GridLine);
        QCOMPARE(grid().pixel(device(40), device(y) - 1), qRgb(255, 255, 255));
        QCOMPARE(grid().pixel(device(40), device(y + 1)), qRgb(255, 255, 255));
    }
    for (const int x : { 83, 166 }) {
        for (int column = device(x); column < device(x + 1); ++column)
            QCOMPARE(grid().pixel(column, device(24)), GridLine);
    }
}

// Ones worth 1 make the Sum and the Total 1 as well: the same digit, once in
// the regular face and once in the bold one, which has thicker strokes.
void ScreenScaleTest::totalIsWrittenInTheBoldFace()
{
    m_fixture.faces = { 1, 2, 3, 4, 5, 6 };
    m_form->BtnRoll->click();
    m_form->scoreSheet().categoryButton(1)->click();
    const auto rowBox = [this](int row) {
        return QRect(qRound(41 * ratio()), qRound((16 * row - 15) * ratio()), qRound(41 * ratio()), qRound(15 * ratio()));
    };
    const double sum = inkIn(grid(), rowBox(7));
    const double total = inkIn(grid(), rowBox(21));
    QVERIFY(sum > 0);
    QVERIFY2(total > 1.2 * sum, qPrintable(QStringLiteral("%1 %2").arg(total).arg(sum)));
}

QTEST_MAIN(ScreenScaleTest)
#include "screen_scale_test.moc"
