#include "caption_label.h"
#include "classic_style.h"
#include "score_sheet.h"
#include "shape.h"
#include "test_doubles.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>
#include <QFrame>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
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

// The lengths of the runs of `colour` among the pixels, in order.
QList<int> runs(const QImage& image, const QList<QPoint>& pixels, QRgb colour)
{
    QList<int> lengths;
    bool inRun = false;
    for (const QPoint& pixel : pixels) {
        const bool match = image.rect().contains(pixel) && image.pixel(pixel) == colour;
        if (match && inRun)
            ++lengths.back();
        else if (match)
            lengths << 1;
        inRun = match;
    }
    return lengths;
}

}

// The window on a screen with more device pixels to each logical one, as
// QT_SCALE_FACTOR sets it for the run: the same layout in logical pixels,
// drawn with the screen's device pixels.
class ScreenScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutStaysInLogicalPixels();
    void captionsAreDrawnAtTheScreensResolution();
    void boldCaptionsUseTheBoldFace();
    void gridLinesAreOneLogicalPixelOnWholeDevicePixels();
    void linesOfAKindAreEquallyWide();
    void pictureIsTheNextLargerSetShrunk();
    void totalIsWrittenInTheBoldFace();
    void lastRowShowsWholeScrolledToTheBottom_data();
    void lastRowShowsWholeScrolledToTheBottom();

private:
    qreal ratio() const { return m_form->devicePixelRatioF(); }
    QImage grid() const { return m_form->scoreSheet().scoresImage(); }
    using Pixel = QPoint;
    // The device pixels of the window's grab on the line between two logical
    // points of a widget, ends included.
    QList<Pixel> along(const QWidget& widget, QPoint from, QPoint to) const;
    CaptionLabel* label(const char* name) const { return m_form->findChild<CaptionLabel*>(QLatin1String(name)); }

    FormFixture m_fixture;
    std::unique_ptr<TMainForm> m_form;
};

// The game's own look, as the program sets it.
void ScreenScaleTest::initTestCase()
{
    QApplication::setStyle(new ClassicStyle);
}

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

// Each line starts on the device pixel where its logical one starts and is
// as many device pixels wide as the ratio holds whole ones.
void ScreenScaleTest::gridLinesAreOneLogicalPixelOnWholeDevicePixels()
{
    m_form->scoreSheet().paintEmptyGrid();
    const auto device = [this](int logical) { return int(std::floor(logical * ratio() + 0.5)); };
    const int width = int(std::floor(ratio() + 0.01));
    for (const int row : { 1, 10, 20 }) {
        const int y = 16 * row;
        for (int line = device(y); line < device(y) + width; ++line)
            QCOMPARE(grid().pixel(device(40), line), GridLine);
        QCOMPARE(grid().pixel(device(40), device(y) - 1), qRgb(255, 255, 255));
        QCOMPARE(grid().pixel(device(40), device(y) + width), qRgb(255, 255, 255));
    }
    for (const int x : { 83, 166 }) {
        for (int column = device(x); column < device(x) + width; ++column)
            QCOMPARE(grid().pixel(column, device(24)), GridLine);
    }
}

// In the window as the screen shows it, wherever each widget's logical
// place falls between device pixels: every line of the grid as wide as the
// others, the table's frame and the roll button's plate as wide on all four
// sides, the rule under the menu bar a dark line over a light one of that
// same width, and nothing else under the menu titles.
void ScreenScaleTest::linesOfAKindAreEquallyWide()
{
    m_form->setWindowHeight(634);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    const QImage window = m_form->grab().toImage();
    const int width = int(std::floor(ratio() + 0.01));

    const QWidget* gridWidget = m_form->findChild<QWidget*>(QStringLiteral("ImgScores"));
    const QList<int> columns = runs(window, along(*gridWidget, { -1, 24 }, { 334, 24 }), GridLine);
    const QList<int> rows = runs(window, along(*gridWidget, { 40, -1 }, { 40, 338 }), GridLine);
    QCOMPARE(columns.size(), 5);
    QCOMPARE(rows.size(), 22);
    QCOMPARE(columns, QList<int>(5, width));
    QCOMPARE(rows, QList<int>(22, width));

    for (const QWidget* framed : { static_cast<QWidget*>(m_form->ImgTable), static_cast<QWidget*>(m_form->Shape1) }) {
        const QRect r(QPoint(), framed->size());
        const QList<int> across = runs(window, along(*framed, { -2, 4 }, { r.width() + 2, 4 }), qRgb(0, 0, 0));
        const QList<int> down = runs(window, along(*framed, { 4, -2 }, { 4, r.height() + 2 }), qRgb(0, 0, 0));
        QVERIFY2(!across.isEmpty() && !down.isEmpty(), qPrintable(framed->objectName()));
        const QList<int> sides { across.front(), across.back(), down.front(), down.back() };
        QVERIFY2(sides == QList<int>(4, width), qPrintable(framed->objectName() + QStringLiteral(" %1 %2 %3 %4").arg(sides[0]).arg(sides[1]).arg(sides[2]).arg(sides[3])));
    }

    // Under each title: the bar's shadow line, then the rule's dark and
    // light lines, each as wide as the others.
    const QPalette& colours = m_form->Bevel1->palette();
    for (QAction* menu : m_form->menuBar()->actions()) {
        const QRect title = m_form->menuBar()->actionGeometry(menu);
        const int x = title.center().x();
        QList<QRgb> lines;
        QList<int> widths;
        for (const Pixel& pixel : along(*m_form->menuBar(), { x, title.bottom() - 1 }, { x, m_form->menuBar()->height() + 6 })) {
            const QRgb colour = window.pixel(pixel);
            if (colour == colours.color(QPalette::Window).rgb() || colour == colours.color(QPalette::Button).rgb())
                continue;
            if (!lines.isEmpty() && lines.back() == colour) {
                ++widths.back();
            } else {
                lines << colour;
                widths << 1;
            }
        }
        QCOMPARE(widths, QList<int>(3, width));
        QCOMPARE(lines.mid(1), (QList<QRgb> { colours.color(QPalette::Dark).rgb(), colours.color(QPalette::Light).rgb() }));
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

void ScreenScaleTest::lastRowShowsWholeScrolledToTheBottom_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("smallest") << 386;
    QTest::newRow("default") << 450;
    QTest::newRow("largest") << 634;
}

// Wherever the window's height leaves the sheet's bottom, the Total's row
// shows with both of its lines once the sheet is scrolled as far as it goes.
void ScreenScaleTest::lastRowShowsWholeScrolledToTheBottom()
{
    QFETCH(int, height);
    m_form->setWindowHeight(height);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QScrollBar& scroll = *m_form->SboxScores->verticalScrollBar();
    scroll.setValue(scroll.maximum());

    const QWidget& viewport = *m_form->SboxScores->viewport();
    const QWidget& total = *label("LabelTotal");
    const QRect totalShown(total.mapTo(&viewport, QPoint()), total.size());
    QVERIFY2(viewport.rect().contains(totalShown), qPrintable(QStringLiteral("%1 in %2").arg(totalShown.bottom()).arg(viewport.height())));
    const QRect boxShown(m_form->SboxScores->mapTo(m_form->centralWidget(), QPoint()), m_form->SboxScores->size());
    QVERIFY(m_form->centralWidget()->rect().contains(boxShown));

    // The lines above and below the last three rows.
    const QImage window = m_form->grab().toImage();
    const QWidget& gridWidget = *m_form->findChild<QWidget*>(QStringLiteral("ImgScores"));
    const int width = int(std::floor(ratio() + 0.01));
    QCOMPARE(runs(window, along(gridWidget, { 40, 16 * 18 - 1 }, { 40, 16 * 21 + 1 }), GridLine), QList<int>(4, width));
}

// Between the ratios the pictures are made for, the roll button shows the
// next larger set shrunk smoothly, never the smaller one enlarged: its
// middle is much nearer the one than the other.
void ScreenScaleTest::pictureIsTheNextLargerSetShrunk()
{
    const int scale = int(std::ceil(ratio() - 0.01));
    const QSize device(qRound(96 * ratio()), qRound(86 * ratio()));
    const auto shown = [&](int set) {
        const QString name = set == 1 ? QStringLiteral(":/images/roll.png") : QStringLiteral(":/images/roll@%1x.png").arg(set);
        const QImage both(name);
        return both.copy(0, 0, both.width() / 2, both.height()).scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    QImage button = m_form->BtnRoll->grab().toImage();
    button.setDevicePixelRatio(1);
    const QPoint corner(qRound(2 * ratio()), qRound(2 * ratio()));
    const QRect middle(device.width() / 4, device.height() / 4, device.width() / 2, device.height() / 2);
    const auto distance = [&](const QImage& expected) {
        double sum = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const QRgb a = button.pixel(corner + QPoint(x, y));
                const QRgb b = expected.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        }
        return sum / (middle.width() * middle.height());
    };
    const double fromLarger = distance(shown(scale));
    const double fromSmaller = distance(shown(scale - 1));
    QVERIFY2(fromLarger * 2 < fromSmaller, qPrintable(QStringLiteral("%1 %2").arg(fromLarger).arg(fromSmaller)));
}

QList<ScreenScaleTest::Pixel> ScreenScaleTest::along(const QWidget& widget, QPoint from, QPoint to) const
{
    const QPointF origin = QPointF(widget.mapTo(m_form.get(), QPoint())) * ratio();
    const QPoint start = (origin + QPointF(from) * ratio()).toPoint();
    const QPoint end = (origin + QPointF(to) * ratio()).toPoint();
    QList<Pixel> pixels;
    const QPoint step(end.x() > start.x() ? 1 : 0, end.y() > start.y() ? 1 : 0);
    for (QPoint at = start; at != end + step; at += step)
        pixels << at;
    return pixels;
}

QTEST_MAIN(ScreenScaleTest)
#include "screen_scale_test.moc"
